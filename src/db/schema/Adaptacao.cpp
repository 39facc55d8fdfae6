#include "db/schema/Adaptacao.h"

#include "common/Rotinasfirebird.h"
#include "fb/Catalog.h"

#include <memory>
#include <vector>

namespace adaptacao {

using namespace Rotinasfirebird;

void ExecutaUnidade(Alvo& a, const QStringList& comandos) {
    try {
        a.tr.EnsureStarted();
        for (const QString& sql : comandos) {
            a.cmd.Close();
            a.cmd.ParamCheck = false;
            a.cmd.SQL().clear();
            a.cmd.SQL() << sql;
            a.cmd.ExecSQL();
        }
        a.cmd.Close();
        a.cmd.ParamCheck = true;
        a.tr.CommitRetaining();
    } catch (...) {
        a.cmd.Close();
        a.cmd.ParamCheck = true;
        try {
            if (a.tr.InTransaction()) a.tr.RollbackRetaining();
        } catch (...) {
        }
        throw;
    }
}

qint64 ValorInteiro(Alvo& a, const QString& sql) {
    auto q = std::make_unique<fb::Query>(a.db, &a.tr);
    q->setSql(sql);
    q->Open();
    const qint64 n = q->IsEmpty() ? 0 : q->Fields(0).AsInt64();
    q->Close();
    return n;
}

bool TemLinhas(Alvo& a, const QString& tabela, const QString& condicao) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM (SELECT FIRST 1 1 AS X FROM ") + tabela;
    if (!condicao.isEmpty()) sql += QStringLiteral(" WHERE ") + condicao;
    return ValorInteiro(a, sql + QStringLiteral(")")) > 0;
}

void CopiaAntesDeDescartar(Alvo& a, const QString& tabela) {
    if (!TemLinhas(a, tabela)) return;
    const QString copia = QStringLiteral("ANT_") + tabela;
    const std::vector<fb::ColumnInfo> colunas = fb::catalog::Columns(a.db, tabela);
    QStringList nomes;
    for (const fb::ColumnInfo& c : colunas) nomes << c.name;
    if (!ExisteTabela(a.cmd, copia)) {
        QStringList defs;
        for (const fb::ColumnInfo& c : colunas) {
            QString tipo = c.sqlType();
            const bool texto = c.typeName == QLatin1String("CHAR") || c.typeName == QLatin1String("VARCHAR") ||
                               (c.typeName == QLatin1String("BLOB") && c.subType == 1);
            if (texto && !c.charset.isEmpty()) tipo += QStringLiteral(" CHARACTER SET ") + c.charset;
            defs << c.name + QLatin1Char(' ') + tipo;
        }
        ExecutaUnidade(a, {QStringLiteral("CREATE TABLE ") + copia + QStringLiteral(" (") + defs.join(QStringLiteral(", ")) +
                               QStringLiteral(")")});
    }
    if (TemLinhas(a, copia)) return;
    const QString lista = nomes.join(QStringLiteral(", "));
    ExecutaUnidade(a, {QStringLiteral("INSERT INTO ") + copia + QStringLiteral(" (") + lista + QStringLiteral(") SELECT ") +
                           lista + QStringLiteral(" FROM ") + tabela});
}

void DescartaColuna(Alvo& a, const QString& tabela, const QString& coluna) {
    if (!ExisteCampo(a.qr, tabela, coluna)) return;
    if (TemLinhas(a, tabela, coluna + QStringLiteral(" IS NOT NULL"))) CopiaAntesDeDescartar(a, tabela);
    ExecutaUnidade(a, {QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" DROP ") + coluna});
}

namespace {

// Ends every transaction of the connection and starts the adaptation's own
// again: a change that checks or indexes the rows (NOT NULL, a key) then
// sees no version of a row from before the fill.
void CommitCompleto(Alvo& a) {
    a.cmd.Close();
    a.qr.Close();
    if (a.tr.InTransaction()) a.tr.Commit();
    if (a.db.DefaultTransaction().InTransaction()) a.db.DefaultTransaction().Commit();
    a.tr.StartTransaction();
}

}  // namespace

void AdicionaChavePrimaria(Alvo& a, const QString& tabela, const QString& coluna) {
    CommitCompleto(a);
    ExecutaUnidade(a, {QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ADD PRIMARY KEY (") + coluna +
                           QStringLiteral(")")});
}

bool CompletaColuna(Alvo& a, const Coluna& c) {
    const QString& t = c.tabela;
    bool adicionou = false;
    if (!ExisteCampo(a.qr, t, c.coluna)) {
        // The add and its move are one unit; the column comes nullable and
        // is declared NOT NULL only once its rows hold a value.
        QStringList cmds{QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ADD ") + c.coluna + QLatin1Char(' ') + c.tipo};
        if (c.posicao > 0)
            cmds << QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" alter ") + c.coluna + QStringLiteral(" POSITION ") +
                        QString::number(c.posicao);
        ExecutaUnidade(a, cmds);
        adicionou = true;
    }
    // What is left of the step: found again by its own test after a cut.
    const bool faltaNotNull = c.notNull && !CampoNotNull(a.qr, t, c.coluna);
    const bool faltaChave = c.chavePrimaria && fb::catalog::PrimaryKey(a.db, t).isEmpty();
    const bool faltaGenerator =
        c.preenche == Preenche::Chave && (!fb::catalog::GeneratorExists(a.db, NomeGenerator(t)) ||
                                          !fb::catalog::ProcedureExists(a.db, NomeProcedureGenerator(t)));
    const QString nulo = c.coluna + QStringLiteral(" IS NULL");
    bool preencher = adicionou || faltaNotNull;
    if (!preencher && c.preenche == Preenche::Valor && !c.notNull && !c.preencheSoAoAdicionar)
        preencher = TemLinhas(a, t, nulo);
    if (c.preenche == Preenche::Valor && c.preencheSoAoAdicionar && !adicionou) preencher = false;

    if (c.preenche == Preenche::Chave && (preencher || faltaGenerator)) {
        // The table's generator, placed after the keys already given.
        CriaGenerator_Procedure2(a.cmd, t);
        const qint64 maior = ValorInteiro(a, QStringLiteral("SELECT MAX(") + c.coluna + QStringLiteral(") FROM ") + t);
        AcertaGenerator(a.cmd, t, int(maior));
    }
    if (preencher && c.preenche == Preenche::Valor) {
        ExecutaUnidade(a, {QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + c.coluna + QStringLiteral(" = ") +
                               c.valor + QStringLiteral(" WHERE ") + nulo});
    } else if (preencher && c.preenche == Preenche::Chave) {
        ExecutaUnidade(a, {QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + c.coluna + QStringLiteral(" = GEN_ID(") +
                               NomeGenerator(t) + QStringLiteral(", 1) WHERE ") + nulo});
    }
    if (faltaNotNull) {
        CommitCompleto(a);
        ExecutaUnidade(a, {QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER ") + c.coluna +
                               QStringLiteral(" SET NOT NULL")});
    }
    if (faltaChave) AdicionaChavePrimaria(a, t, c.coluna);
    return adicionou;
}

}  // namespace adaptacao
