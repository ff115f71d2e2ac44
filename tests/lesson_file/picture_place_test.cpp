/*
 * Checks the two directions between a picture's path and the name a lesson keeps for it.
 * PictureNameInLesson turns a path into a name, and PicturePathOf joins that name to the lesson's
 * folder again, so the first test runs each case both ways.
 */
#include "lesson_file/picture_place.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using lesson_file::PictureNameInLesson;
using lesson_file::PicturePathOf;

TEST(PicturePlace, BesideOrBelowIsRelativeAndAnyOtherAbsolute)
{
    // The folder /home/t/classes begins with the same letters as /home/t/class, so comparing the
    // paths as plain text would wrongly give a relative name there.
    const struct {
        const char* lesson;
        const char* picture;
        const char* name;
    } cases[] = {
        {"/home/t/class/one.dct-lesson", "/home/t/class/photo.png", "photo.png"},
        {"/home/t/class/one.dct-lesson", "/home/t/class/pictures/photo.png", "pictures/photo.png"},
        {"/home/t/class/one.dct-lesson", "/home/t/class/./pictures/../photo.png", "photo.png"},
        {"/home/t/class/one.dct-lesson", "/home/t/photo.png", "/home/t/photo.png"},
        {"/home/t/class/one.dct-lesson", "/srv/photo.png", "/srv/photo.png"},
        {"/home/t/class/one.dct-lesson", "/home/t/classes/photo.png", "/home/t/classes/photo.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PictureNameInLesson(c.lesson, c.picture), c.name) << c.picture;
        // The name finds the same file again, without the detours it was given with.
        const std::string found = PicturePathOf(c.lesson, c.name);
        EXPECT_EQ(found, std::filesystem::path(c.picture).lexically_normal().string());
    }
}

TEST(PicturePlace, ARelativeNameIsFoundBesideTheLessonWhereverItWasCopied)
{
    EXPECT_EQ(PicturePathOf("/media/usb/one.dct-lesson", "pictures/photo.png"), "/media/usb/pictures/photo.png");
    EXPECT_EQ(PicturePathOf("/media/usb/one.dct-lesson", "/srv/photo.png"), "/srv/photo.png");
}
