// The register pages of the main program run on the application query
// module: its connection, its transaction and its key procedure are what
// every page takes unless its window says otherwise.

#include "common/CadastroPagina.h"

#include "common/Rotinasfirebird.h"
#include "db/query/Tdmarquivosapl.h"

namespace registros {

Tdmarquivosapl& ModuloAplicacao() {
    if (!dmarquivosapl) throw ErroCadastro(QStringLiteral("módulo de consultas da aplicação inexistente"));
    return *dmarquivosapl;
}

namespace {

// Installed when the main program's registers are loaded.
const bool kPadroesInstalados = [] {
    PadroesDaPagina() = [](CadastroPagina& p) {
        p.BancoDeDados = [] { return dmarquivosapl ? dmarquivosapl->db() : nullptr; };
        p.Transacao = [] { return dmarquivosapl ? dmarquivosapl->tr() : nullptr; };
        p.ProximoCodigo = [](const QString& tabela) {
            return Rotinasfirebird::ProximoCodigo(ModuloAplicacao().proc(), tabela);
        };
    };
    return true;
}();

}  // namespace

}  // namespace registros
