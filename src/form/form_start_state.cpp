#include "form/form_start_state.h"

#include "platform/edit.h"
#include "form/form1.h"
#include "lessons/lesson_start.h"
#include "platform/up_down.h"

#include <QCheckBox>

#include <algorithm>
#include <array>
#include <variant>

void ApplyStartState(const options::StartState& start, TForm1& form)
{
    if (start.samples) {
        std::array<double, dct::kBlockLength> samples{};
        std::copy(start.samples->begin(), start.samples->end(), samples.begin());
        form.TakeSamples(samples);
    }
    if (start.count) {
        // Before the window is shown the up-down only stores its position;
        // the count must not wait for a text change that might not come.
        form.UpDown1->SetPosition(*start.count);
        form.Edit1Change(form.Edit1);
    }
    if (start.showAll)
        form.CheckBox1->setChecked(true);
    if (!std::holds_alternative<dct::NoQuantisation>(start.quantisation))
        lessons::OpenQuantised(*form.Lessons, form.State, start.quantisation);
}
