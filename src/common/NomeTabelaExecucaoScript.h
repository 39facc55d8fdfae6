#pragma once

// The name of the table that keeps how far a run of a script of the user's
// own got (Rotinasfirebird::ExecutaScriptRetomavel); its columns are
// declared with the schema (db/schema/TabelaExecucaoScript.h).

namespace Rotinasfirebird {

inline constexpr const char* kTabelaExecucaoScript = "AA_090EXEC_SCRIPT";

}  // namespace Rotinasfirebird
