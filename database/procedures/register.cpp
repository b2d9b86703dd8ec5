#include "database/procedures.h"

namespace ris::db {

// One line per procedure file; each file registers its procedures under their full names.
void registerDoctorSearchProcedures(ProcedureRegistry &registry);
void registerPasswordProcedures(ProcedureRegistry &registry);
void registerRequestSearchProcedures(ProcedureRegistry &registry);
void registerSectionLookupProcedures(ProcedureRegistry &registry);
void registerSectionSetupProcedures(ProcedureRegistry &registry);
void registerUserLoginProcedures(ProcedureRegistry &registry);
void registerUserLogProcedures(ProcedureRegistry &registry);
void registerVisitCheckProcedures(ProcedureRegistry &registry);

void registerAllProcedures(ProcedureRegistry &registry)
{
    registerDoctorSearchProcedures(registry);
    registerPasswordProcedures(registry);
    registerRequestSearchProcedures(registry);
    registerSectionLookupProcedures(registry);
    registerSectionSetupProcedures(registry);
    registerUserLoginProcedures(registry);
    registerUserLogProcedures(registry);
    registerVisitCheckProcedures(registry);
}

} // namespace ris::db
