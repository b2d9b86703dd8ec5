/*
 * Checks how bar-separated filter strings become Qt filter lists, and how a script answers for the
 * save dialog.
 */
#include "core/filedialog.h"

#include <gtest/gtest.h>

using namespace ris;

namespace {

TEST(FileDialog, LegacyFiltersBecomeQtFilters)
{
    EXPECT_EQ(qtFileFilter("Microsof Excel (*.xls)|*.xls"), "Microsof Excel (*.xls)");
    EXPECT_EQ(qtFileFilter("Rich Text Documents(*.rtf)|*.rtf|Text Files(*.txt)|*.txt|All "
                           "Files(*.*)|*.*"),
              "Rich Text Documents(*.rtf);;Text Files(*.txt);;All Files(*.*)");
    // A label without patterns in brackets gets them appended, with spaces in place of semicolons.
    EXPECT_EQ(qtFileFilter("Pictures|*.bmp;*.jpg"), "Pictures (*.bmp *.jpg)");
    EXPECT_EQ(qtFileFilter(""), "");
}

TEST(FileDialog, ScriptedDialogsAnswerInTurnAndRecordWhatTheyShowed)
{
    FileDialogScript::start();
    FileDialogScript::setNextFileName(QStringLiteral("/tmp/a.xlsx"));
    EXPECT_EQ(GetSaveFileName(nullptr, "Save", "Excel|*.xls"), "/tmp/a.xlsx");
    EXPECT_FALSE(GetSaveFileName(nullptr, "Save", "Excel|*.xls")) << "nothing queued: cancelled";
    ASSERT_EQ(FileDialogScript::shown().size(), 2);
    // The record keeps the filter as the caller passed it, before any conversion to Qt's form.
    EXPECT_EQ(FileDialogScript::shown().at(0).filter, "Excel|*.xls");
    FileDialogScript::stop();
    EXPECT_FALSE(FileDialogScript::isActive());
}

} // namespace
