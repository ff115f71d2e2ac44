/*
 * Merges a lesson with the command line's options, field by field, the options winning where they
 * are set. WithGiven leans on StartOf, so both follow the same rules.
 */
#include "lesson_file/given_beside.h"

#include <algorithm>

namespace lesson_file {

options::StartState StartOf(const Lesson& lesson, const options::StartState& given)
{
    options::StartState start = given;
    if (!start.samples)
        start.samples = lesson.samples;
    if (!start.count)
        start.count = lesson.count;
    // --show-all can only tick it.
    start.showAll = given.showAll || lesson.showAll;
    // NoQuantisation counts as nothing given, so the lesson's own stays.
    if (std::holds_alternative<dct::NoQuantisation>(given.quantisation))
        start.quantisation = lesson.quantisation;
    return start;
}

Lesson WithGiven(Lesson lesson, const options::StartState& given)
{
    const options::StartState start = StartOf(lesson, given);
    // StartOf has filled both optionals, from the options or the lesson.
    lesson.samples = *start.samples;
    lesson.count = *start.count;
    lesson.showAll = start.showAll;
    lesson.quantisation = start.quantisation;
    return lesson;
}

} // namespace lesson_file
