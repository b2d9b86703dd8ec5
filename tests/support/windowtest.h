#pragma once

#include "tests/support/dbtest.h"

namespace ris::test {

// The set-up most window tests start from: CLERK logged in (log-in 7 on record, as the
// session's employee), the X-ray (XR, gtype 2) and ultrasound (US, gtype 3) sections of
// department 20 with their setup rows, the section list loaded with X-ray current, and the
// program folder at the sources, where the report files are. A fixture adds its own rows in
// arrange(). Every window kept on a shared instance is dropped after each test, and the
// program folder put back.
class WindowTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace ris::test
