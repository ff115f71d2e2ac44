// Brings a new window into the start state of the command line, the way a
// user would get there: typing into the fields, stepping the count, ticking
// "Show All".
#pragma once

#include "options/start_state.h"

class TForm1;

void ApplyStartState(const options::StartState& start, TForm1& form);
