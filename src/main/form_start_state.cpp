#include "form_start_state.h"

#include "edit.h"
#include "form1.h"
#include "number_text.h"
#include "up_down.h"

#include <QCheckBox>

void ApplyStartState(const StartState& start, TForm1& form)
{
    if (start.samples) {
        for (std::size_t k = 0; k < kBlockLength; ++k) {
            platform::Edit* field = form.SampleFields()[k];
            // The plain decimal form the window itself writes back.
            field->SetText(SampleToText((*start.samples)[k]));
            field->SetModified(true);
            form.Data1Exit(field);
        }
    }
    if (start.count) {
        // Before the window is shown the up-down only stores its position;
        // the count must not wait for a text change that might not come.
        form.UpDown1->SetPosition(*start.count);
        form.Edit1Change(form.Edit1);
    }
    if (start.showAll)
        form.CheckBox1->setChecked(true);
}
