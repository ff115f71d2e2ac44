// The program's application object: it sets up Qt, owns the main form, runs
// the event loop and shows errors.
#pragma once

#include <QApplication>
#include <QWidget>

#include <exception>
#include <memory>

namespace platform {

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();

    void Initialize();

    // Creates the main form, which the application owns from then on.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        mainForm_ = std::move(form);
    }

    // Shows the main form and handles events until it is closed.
    void Run();

    void ShowException(const std::exception& error);

private:
    QApplication qt_;
    std::unique_ptr<QWidget> mainForm_;
};

} // namespace platform
