// Query operations of the application module over the fiscal actions: the
// action register, the intimations of an action with their demanded and
// collected documents, the standard intimations, the notices with their
// items and defence, the fiscal-information texts and the infraction table.
//
// Every operation is a row of the table below (its name, its failure style
// and its default order) and runs in the module's query frame. Codes enter
// the SQL only as checked whole numbers, taken before any line is written.

#include "db/query/Tdmarquivosapl.h"

#include "app/Geralbrevanton.h"
#include "db/query/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"

using consulta::CodigoSql;
using consulta::ErroConsulta;
using namespace Geralbrevanton;
using namespace aplformas;

namespace {

// How an operation reports a failure of its protected part.
enum class Estilo {
    A,      // raises "ERRO Tdmarquivosapl::<name>" + line feed + message
    B,      // shows and raises "ERRO ROTINA Tdmarquivosapl::<name>: " + message
    C,      // shows and raises "erro rotina Tdmarquivosapl::<name>: " + message
    CJunto, // as C without the blank after the colon
};

struct Membro {
    const char* nome;
    Estilo estilo;
    const char* ordemPadrao;  // the whole ORDER BY line; empty for none
};

const Membro kMembros[] = {
    {"AcaoFiscalTemItens", Estilo::A, ""},
};

const Membro& Linha(const char* nome) {
    for (const Membro& m : kMembros)
        if (qstrcmp(m.nome, nome) == 0) return m;
    throw ErroConsulta(QStringLiteral("operação sem linha na tabela: ") + QLatin1String(nome));
}

QString Prefixo(Estilo e, const char* nome) {
    switch (e) {
        case Estilo::A:
            return FormaA(nome);
        case Estilo::B:
            return FormaB(nome);
        case Estilo::C:
            return FormaC(nome);
        case Estilo::CJunto:
            return QStringLiteral("erro rotina Tdmarquivosapl::") + QLatin1String(nome) + QLatin1Char(':');
    }
    return FormaA(nome);
}

// The frame's failure form of the operation's row.
consulta::Operacao Op(const char* nome) {
    const Membro& m = Linha(nome);
    const QString p = Prefixo(m.estilo, nome);
    return m.estilo == Estilo::A ? consulta::OperacaoR(p) : consulta::OperacaoM(p);
}

}  // namespace

// ========================================================== fiscal actions

bool Tdmarquivosapl::AcaoFiscalTemItens(const QString& codAcao) {
    return Existe(Op("AcaoFiscalTemItens"), [&](QStringList& l) {
        const QString c = CodigoSql(codAcao, QStringLiteral("código da ação fiscal"));
        l << QStringLiteral("SELECT CODIGO FROM ") + AA0364_ACOESFIS_AI_NF;
        l << QStringLiteral("WHERE COD_ACAOFISCAL = ") + c;
    });
}
