#include "application.h"
#include "form1.h"

#include <exception>

int WinMain(int argc, char* argv[])
{
    platform::Application application(argc, argv);
    try {
        application.Initialize();
        application.CreateForm(Form1);
        application.Run();
    } catch (const std::exception& error) {
        application.ShowException(error);
    }
    return 0;
}

int main(int argc, char* argv[])
{
    return WinMain(argc, argv);
}
