// The PARAMETROS rows of the audit database kept in step with the lists in
// memory: the audit database's own parameter list, and the application
// (group 1) and company (group 2) lists of the current service.
//
// Every write follows the parameter write policy: by name, through the
// list's own writer, in one transaction that is rolled back on failure, so a
// failed save leaves the table as it was; rows of names the list does not
// carry are left alone. An empty value is stored as the empty text.

#include "records/Geralbrevanton.h"
#include "db/audit/Tdmdbemp.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/TInfServico.h"

using consulta::ErroConsulta;
using consulta::OperacaoR;
using consulta::TextoDoErro;

namespace {

QString Prefixo(const char* operacao) {
    return QStringLiteral("ERRO ROTINA Tdmarquivos::") + QLatin1String(operacao) + QLatin1Char('\n');
}

// Runs corpo; a failure is raised again with the operation's prefix.
template <typename F>
void Protegido(const char* operacao, F corpo) {
    try {
        corpo();
    } catch (const std::exception& e) {
        throw ErroConsulta(Prefixo(operacao) + TextoDoErro(e));
    }
}

ui::DataSource* Grupo(Tdmarquivos& dm, const char* operacao, int grupo) {
    return dm.Consulta(OperacaoR(Prefixo(operacao)), [grupo](QStringList& l) {
        l << QStringLiteral("SELECT * FROM PARAMETROS WHERE GRUPO = ") + QString::number(grupo);
    });
}

}  // namespace

void Tdmarquivos::SalvaParametros() {
    Protegido("SalvaParametros", [this] { Geralbrevanton::ParametrosEmp.GravaNaTabela(ibsql()); });
}

void Tdmarquivos::LeParamNovoFormato() {
    // The list keeps what it read as the stored state its next save
    // compares against.
    Protegido("LeParamNovoFormato", [this] { Geralbrevanton::ParametrosEmp.CarregaDaTabela(ibsql()); });
}

void Tdmarquivos::SalvaParametrosApl() {
    Protegido("SalvaParametrosApl", [this] {
        servico.CopiaParametrosApl(ibsql());
        Tdmarquivosapl* apl = apl_ ? apl_ : dmarquivosapl;
        if (!apl) throw ErroConsulta(QStringLiteral("módulo de consultas da aplicação inexistente"));
        apl->SalvaParametrosApl();
    });
}

void Tdmarquivos::SalvaParametrosEmp() {
    Protegido("SalvaParametrosEmp", [this] {
        if (abreBanco_)
            abreBanco_();
        else if (dmdbemp)
            dmdbemp->AbreBancoDeDados();
        // The application database keeps the company parameters too, and
        // its own save runs after this one when the program closes.
        servico.CopiaParametrosEmp(ibsql());
    });
}

ui::DataSource* Tdmarquivos::CsParametrosApl() { return Grupo(*this, "CsParametrosApl", 1); }

ui::DataSource* Tdmarquivos::CsParametrosEmp() { return Grupo(*this, "CsParametrosEmp", 2); }
