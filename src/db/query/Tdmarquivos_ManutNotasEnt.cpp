// Checks and maintenance of the audit's entry notes: duplicated notes, the
// deletion of every entry note with its subordinate tables, the generator
// setter, and the senders from other states against their substitute
// registration in the home state.
//
// The deletion is one unit: the sixteen tables and their generators go
// together or not at all.

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "ui/Dialogs.h"

using consulta::InteiroSql;
using consulta::Operacao;
using consulta::OperacaoM;
using consulta::Selecao;
using namespace Geralbrevanton;

namespace {

QString S(const char* texto) { return QString::fromUtf8(texto); }

// The emitters of the imported NF-e notes (NF-e XML store).
const QString kEmitentesXml = QStringLiteral("X010_EMIT");

Operacao ComTexto(const char* prefixo, const char* arquivo) {
    Operacao op = OperacaoM(S(prefixo));
    op.salva = {QString::fromLatin1(arquivo), consulta::Pasta::ExportaTxt, true};
    return op;
}

// A store's CNPJ text compared with a register's CNPJ number.
QString CnpjXml(const QString& coluna) { return consulta::NumeroTextoSeguro(coluna); }

}  // namespace

ui::DataSource* Tdmarquivos::NotasEntDuplicadas() {
    return Consulta(OperacaoM(S("erro rotina dmarquivos::NotasEntDuplicadas: ")), [](QStringList& l) {
        Selecao(l, {QStringLiteral("A.REMETENTE"), QStringLiteral("A.MODELO"), QStringLiteral("A.SERIE"),
                    QStringLiteral("A.NUMERO"), QStringLiteral("COUNT(*) QTE")});
        l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
        l << QStringLiteral("GROUP BY A.REMETENTE, A.MODELO, A.SERIE, A.NUMERO");
        l << QStringLiteral("HAVING COUNT(*) > 1");
    });
}

void Tdmarquivos::AcertaGenerator(const QString& tabela, qint64 valor) {
    Rotinasfirebird::AcertaGenerator(ibsql(), tabela, valor);
}

void Tdmarquivos::ApagaNotasEntradas() {
    ui::ShowMessage(QStringLiteral("CUIDADO!!!"));
    ui::ShowMessage(QStringLiteral("MUITO cuidado!!!"));
    if (!Rotinasgerais::Pergunta(S("Esta rotina eliminará todas as Notas de Entradas e Ítens de Mercadorias "
                                   "Correspondentes. É isso Mesmo")))
        return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("Apagar as notas de entradas"))) return;

    const QString tabelas[] = {AUD_ENT000_NOTAS,     AUD_ENT001_ITENS,     AUD_ENT002_ITENS_2,   AUD_ENT003_PGTOS,
                               AUD_ENT004_PARCEL,    AUD_ENT005_PARCEL_PG, AUD_ENT006_PARCEL_AC, AUD_ENT007_PARCEL_DS,
                               AUD_ENT008_PARCEL_FP, AUD_ENT010_FATDADOS,  AUD_ENT011_FATDOCTOS, AUD_ENT012_FATDP,
                               AUD_ENT013_FATDP_PG,  AUD_ENT014_FATDP_AC,  AUD_ENT015_FATDP_DS,  AUD_ENT016_FATDP_FP};
    // Whatever the module's transaction holds is committed first, so that the
    // unit below never waits on its own locks.
    if (tr_ && tr_->InTransaction()) tr_->CommitRetaining();
    Rotinasfirebird::EmTransacaoPropria(*db_, [this, &tabelas](fb::Transaction& t) {
        for (const QString& tabela : tabelas) ApagaRegistrosTabela(tabela, &t);
    });
    ui::ShowMessage(S("operação realizada. Apagadas as notas de entradas e suas tabelas subordinadas"));
}

ui::DataSource* Tdmarquivos::CsRemetOutrasUfs(int filtro, const QString& ordem) {
    return Consulta(ComTexto("erro rotina dmarquivos::CsRemetOutrasUfs:", "abcdefg.txt"), [filtro](QStringList& l) {
        l << QStringLiteral("WITH X010_CNPJ AS (");
        l << QStringLiteral("    SELECT CNPJ, IEST FROM ( SELECT ") + CnpjXml(QStringLiteral("CNPJ")) +
                 QStringLiteral(" CNPJ, IEST FROM ") + kEmitentesXml + QStringLiteral(" )");
        l << QStringLiteral("    GROUP BY CNPJ, IEST )");
        Selecao(l, {QStringLiteral("A.REMETENTE"), QStringLiteral("A.QTE"), QStringLiteral("B.END_UF"), QStringLiteral("B.NOME"),
                    QStringLiteral("B.CNPJ"), QStringLiteral("B.INSCRICAO"), QStringLiteral("B.IE_ST_QZ"),
                    QStringLiteral("C.IEST")});
        l << QStringLiteral("FROM ( SELECT REMETENTE, COUNT(*) QTE FROM ") + AUD_ENT000_NOTAS +
                 QStringLiteral(" GROUP BY REMETENTE ) A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.REMETENTE");
        l << QStringLiteral("LEFT OUTER JOIN X010_CNPJ C ON C.CNPJ = B.CNPJ");
        l << QStringLiteral("WHERE UPPER( B.END_UF ) <> ") + Rotinasgerais::TrataStringFirebird(SiglaEstadoSedeAud());
        switch (filtro) {
            case 1: l << QStringLiteral("AND UPPER( B.IE_ST_QZ ) IS NOT NULL"); break;
            case 2: l << QStringLiteral("AND UPPER( C.IEST ) IS NOT NULL"); break;
            case 3: l << QStringLiteral("AND UPPER( B.IE_ST_QZ ) IS NULL"); break;
            case 4: l << QStringLiteral("AND UPPER( C.IEST ) IS NULL"); break;
            default: break;
        }
    }, ordem, QStringLiteral("ORDER BY B.CNPJ"));
}

ui::DataSource* Tdmarquivos::CsRemetOutrasUfs_Det(const QString& remetente, const QString& ordem) {
    return Consulta(ComTexto("erro rotina dmarquivos::CsRemetOutrasUfs_Det:", "abcdefg_DET.txt"), [&remetente](QStringList& l) {
        l << QStringLiteral("SELECT A.*, B.*, B1.*");
        l << QStringLiteral("FROM ") + AUD_ENT000_NOTAS + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_04_EMIT_DESTIN + QStringLiteral(" B ON B.CODIGO = A.REMETENTE");
        l << QStringLiteral("LEFT OUTER JOIN ") + kEmitentesXml + QStringLiteral(" B1 ON ") + CnpjXml(QStringLiteral("B1.CNPJ")) +
                 QStringLiteral(" = B.CNPJ");
        l << QStringLiteral("WHERE A.REMETENTE = ") + InteiroSql(remetente);
    }, ordem, QStringLiteral("ORDER BY B.CNPJ"));
}
