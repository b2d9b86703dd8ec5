#include "database/procedures.h"

namespace ris::db {

// One line per procedure file; each file registers its procedures under their full names.
void registerPasswordProcedures(ProcedureRegistry &registry);
void registerSectionSetupProcedures(ProcedureRegistry &registry);

void registerAllProcedures(ProcedureRegistry &registry)
{
    registerPasswordProcedures(registry);
    registerSectionSetupProcedures(registry);
}

} // namespace ris::db
