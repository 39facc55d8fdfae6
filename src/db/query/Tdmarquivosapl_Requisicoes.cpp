// Requisitions of electronic notes: one row per exercise and direction in
// AA0396_ESTAB_REQ_ENT (entry notes) and AA0397_ESTAB_REQ_SAI (exit notes).
// The listings and checks run in the module's query frame. Deleting the blank
// rows and creating the missing ones is one unit of work: it runs under a
// savepoint of the module's transaction, so a failure anywhere leaves both
// tables as they were and the grids of the windows open.

#include "db/query/Tdmarquivosapl.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"
#include "ui/Dialogs.h"

#include <QHash>
#include <QPair>
#include <QSet>

using consulta::InteiroSql;
using consulta::Selecao;
using Rotinasgerais::TrataStringFirebird;
using namespace Geralbrevanton;
using namespace aplformas;

namespace {

// Default order shared by several listings below. D and B are the company and exercise aliases set
// in TextoRequisicoes, so renaming an alias there means changing this text too.
const QString kOrdemNomeDescricao = QStringLiteral("ORDER BY D.NOME,B.DESCRICAO");

// Builds the select common to the entry and exit listings, with only the base table differing. The
// list is cleared first, so anything the caller had in it is lost. The text ends after the last
// join, without WHERE or ORDER BY, which leaves callers free to append a condition on aliases A to
// F.
void TextoRequisicoes(QStringList& l, const QString& tabela) {
    l.clear();
    Selecao(l, QStringList{QStringLiteral("A.CODIGO"), QStringLiteral("D.NOME"),
                           QStringLiteral("B.DATA_INICIO EXERCICIO_INI"), QStringLiteral("B.DATA_FINAL EXERCICIO_FINAL"),
                           QStringLiteral("A.LOTE"), QStringLiteral("A.NUM_REQUIS"), QStringLiteral("A.SENHA"),
                           QStringLiteral("F.NUMERO"), QStringLiteral("F.DATA"), QStringLiteral("A.OBS"),
                           QStringLiteral("C.CODEMPRESA"), QStringLiteral("C.NOME NOME_ESTAB"),
                           QStringLiteral("C.INSCRICAO"), QStringLiteral("C.CNPJ")} +
                   Endereco(QStringLiteral("C")) +
                   QStringList{QStringLiteral("D.FANTASIA"), QStringLiteral("D.INSCRICAO INSCR_EMPRESA"),
                               QStringLiteral("A.CODPERIODO"), QStringLiteral("B.CODESTAB")});
    // The outer joins keep a requisition in the listing even when its exercise, establishment or
    // company finds no match; the columns of the absent table then come back null.
    l << QStringLiteral("FROM ") + tabela + QStringLiteral(" A");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_03_PERIODO + QStringLiteral(" B");
    l << QStringLiteral("    ON ( B.CODIGO = A.CODPERIODO )");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_02_ESTAB + QStringLiteral(" C");
    l << QStringLiteral("    ON ( C.CODIGO = B.CODESTAB )");
    l << QStringLiteral("LEFT OUTER JOIN ") + AUD_01_EMPRESA + QStringLiteral(" D");
    l << QStringLiteral("    ON ( D.CODIGO = C.CODEMPRESA )");
    // This link goes by state registration, not by a key of the requisition, so a requisition
    // comes out once for each matching link row. An establishment linked to two service orders
    // shows each of its requisitions twice.
    l << QStringLiteral("LEFT OUTER JOIN ") + OS_CONTRIB_OS + QStringLiteral(" E");
    l << QStringLiteral("ON( E.INSCRICAO = C.INSCRICAO )");
    l << QStringLiteral("LEFT OUTER JOIN ") + OS_ORDEM_DE_SERVICO_2 + QStringLiteral(" F");
    // The order number is matched together with the import code, so an order with the same number
    // but another CODIGOIMP is not joined.
    l << QStringLiteral("ON( F.NUMERO = E.OS AND E.CODIGOIMP = F.CODIGOIMP )");
}

// An empty code gives an empty text, which the callers take as no condition at all, hence every
// establishment. Only a truly empty string does this: a code of blanks still goes through
// InteiroSql. The condition falls on the outer-joined B, so with a code given, requisitions
// without an exercise drop out.
QString FiltroEstab(const QString& codEstab) {
    return codEstab.isEmpty() ? QString() : QStringLiteral("WHERE B.CODESTAB = ") + InteiroSql(codEstab);
}

// One direction's rows of a stacked requisition list; the direction is a
// VARCHAR so that it reads back exactly as written ('SAIDA', not padded to
// the length of 'ENTRADAS').
QString Direcao(const QString& tabela, const char* tipo) {
    // Both halves of the UNION ALL come from this one select, which keeps their columns equal in
    // number, order and type. A column added here reaches both directions at once.
    return QStringLiteral("SELECT CODIGO, CAST( '") + QLatin1String(tipo) +
           QStringLiteral("' AS VARCHAR(8) ) TIPO, CODPERIODO, NUM_REQUIS, SENHA, OBS FROM ") + tabela;
}

}  // namespace

// Replaces the content of linhas with the unfiltered entry select; the caller adds any condition
// and order itself.
bool Tdmarquivosapl::TextoSQL_TabRequisicoesEnt(QStringList& linhas) {
    TextoRequisicoes(linhas, AA0396_ESTAB_REQ_ENT);
    return !linhas.isEmpty();
}

bool Tdmarquivosapl::TextoSQL_TabRequisicoesSai(QStringList& linhas) {
    TextoRequisicoes(linhas, AA0397_ESTAB_REQ_SAI);
    return !linhas.isEmpty();
}

// Common body of the requisition listings. The filter comes as a function and is called only while
// the text is being built, so a code conversion inside it runs as part of the query operation and
// not before it. TextoRequisicoes must run before the filter is added, because it clears the list.
ui::DataSource* Tdmarquivosapl::ListagemRequisicao(const char* metodo, const QString& tabela,
                                                   const std::function<QString()>& filtro, const QString& ordem,
                                                   const QString& ordemPadrao) {
    return Consulta(
        consulta::OperacaoM(FormaC(metodo)),
        [&](QStringList& l) {
            TextoRequisicoes(l, tabela);
            const QString f = filtro();
            if (!f.isEmpty()) l << f;
        },
        ordem, ordemPadrao);
}

// The lambda holds codEstab by reference, so it is valid only for the duration of this call.
ui::DataSource* Tdmarquivosapl::TabRequisicoesEnt(const QString& ordem, const QString& codEstab) {
    return ListagemRequisicao(
        "TabRequisicoesEnt", AA0396_ESTAB_REQ_ENT, [&] { return FiltroEstab(codEstab); }, ordem, kOrdemNomeDescricao);
}

// Orders by EXERCICIO_INI, the select's alias for B.DATA_INICIO, so the exercises of a company
// follow each other by start date. The alias must stay in TextoRequisicoes for this order to work.
ui::DataSource* Tdmarquivosapl::TabRequisicoesSai(const QString& ordem, const QString& codEstab) {
    return ListagemRequisicao(
        "TabRequisicoesSai", AA0397_ESTAB_REQ_SAI, [&] { return FiltroEstab(codEstab); }, ordem,
        QStringLiteral("ORDER BY D.NOME,EXERCICIO_INI"));
}

// Tests the number alone: a row that has a password but no number is listed here too. The default
// order is by company name and exercise description.
ui::DataSource* Tdmarquivosapl::TabRequisicoesEntSemNumReq(const QString& ordem) {
    return ListagemRequisicao("TabRequisicoesEntSemNumReq", AA0396_ESTAB_REQ_ENT,
                              [] { return QStringLiteral("WHERE A.NUM_REQUIS IS NULL"); }, ordem, kOrdemNomeDescricao);
}

ui::DataSource* Tdmarquivosapl::TabRequisicoesSaiSemNumReq(const QString& ordem) {
    return ListagemRequisicao("TabRequisicoesSaiSemNumReq", AA0397_ESTAB_REQ_SAI,
                              [] { return QStringLiteral("WHERE A.NUM_REQUIS IS NULL"); }, ordem, kOrdemNomeDescricao);
}

// Tests for null only, so a password stored as an empty string does not count as absent here.
ui::DataSource* Tdmarquivosapl::TabRequisicoesEntSemSenha(const QString& ordem) {
    return ListagemRequisicao("TabRequisicoesEntSemSenha", AA0396_ESTAB_REQ_ENT,
                              [] { return QStringLiteral("WHERE A.SENHA IS NULL"); }, ordem, kOrdemNomeDescricao);
}

ui::DataSource* Tdmarquivosapl::TabRequisicoesSaiSemSenha(const QString& ordem) {
    return ListagemRequisicao("TabRequisicoesSaiSemSenha", AA0397_ESTAB_REQ_SAI,
                              [] { return QStringLiteral("WHERE A.SENHA IS NULL"); }, ordem, kOrdemNomeDescricao);
}

// Stacks both directions into one derived table A and joins the exercise, establishment, company
// and service order data once around it. There is no condition on NUM_REQUIS or SENHA, so rows
// where these are still null appear as well. CODIGO comes from two tables with separate keys and
// can repeat between them; TIPO and CODIGO together tell the rows apart.
ui::DataSource* Tdmarquivosapl::TabRequisicoesRegistradas(const QString& ordem, const QString& codEstab) {
    return Consulta(
        consulta::OperacaoM(FormaC("TabRequisicoesRegistradas")),
        [&](QStringList& l) {
            Selecao(l, {QStringLiteral("A.TIPO"), QStringLiteral("EXTRACT( YEAR FROM B.DATA_INICIO ) ANO"),
                        QStringLiteral("A.CODIGO"), QStringLiteral("D.NOME"), QStringLiteral("A.NUM_REQUIS"),
                        QStringLiteral("A.SENHA"), QStringLiteral("C.CNPJ"), QStringLiteral("C.INSCRICAO"),
                        QStringLiteral("E.OS"), QStringLiteral("F.DATA DATA_OS"), QStringLiteral("A.CODPERIODO"),
                        QStringLiteral("A.OBS"), QStringLiteral("B.DATA_INICIO"), QStringLiteral("B.DATA_FINAL")});
            l << QStringLiteral("FROM (");
            l << Direcao(AA0396_ESTAB_REQ_ENT, "ENTRADAS");
            // UNION ALL keeps every row of both tables and spares the duplicate elimination of a
            // plain UNION; the TIPO column already makes the two halves differ.
            l << QStringLiteral("UNION ALL");
            l << Direcao(AA0397_ESTAB_REQ_SAI, "SAIDA");
            l << QStringLiteral(") A");
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_03_PERIODO + QStringLiteral(" B");
            l << QStringLiteral("ON( B.CODIGO = A.CODPERIODO)");
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_02_ESTAB + QStringLiteral(" C");
            l << QStringLiteral("ON( C.CODIGO = B.CODESTAB )");
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_01_EMPRESA + QStringLiteral(" D");
            l << QStringLiteral("ON( D.CODIGO = C.CODEMPRESA )");
            l << QStringLiteral("LEFT OUTER JOIN ") + OS_CONTRIB_OS + QStringLiteral(" E");
            l << QStringLiteral("ON( E.INSCRICAO = C.INSCRICAO )");
            l << QStringLiteral("LEFT OUTER JOIN ") + OS_ORDEM_DE_SERVICO_2 + QStringLiteral(" F");
            l << QStringLiteral("ON( F.NUMERO = E.OS )");
            const QString filtro = FiltroEstab(codEstab);
            if (!filtro.isEmpty()) l << filtro;
        },
        ordem, QStringLiteral("ORDER BY D.NOME,B.CODESTAB,A.TIPO,B.DATA_INICIO"));
}

// Starts from the exercises and looks for a row of each direction. An exercise is listed when at
// least one is absent: with an entry row and no exit row, the _ENT columns are filled and the _SAI
// columns are null. An exercise that has both rows is left out even if their numbers and passwords
// are still blank.
ui::DataSource* Tdmarquivosapl::RegistrosRequisNaoCriadas(const QString& ordem, const QString&) {
    return Consulta(
        consulta::OperacaoM(FormaC("RegistrosRequisNaoCriadas")),
        [&](QStringList& l) {
            Selecao(l, QStringList{QStringLiteral("A.CODIGO"), QStringLiteral("A.CODESTAB"),
                                   QStringLiteral("A.DATA_INICIO"), QStringLiteral("A.DATA_FINAL"),
                                   QStringLiteral("C.NOME"), QStringLiteral("B.CNPJ"), QStringLiteral("B.CODIGO"),
                                   QStringLiteral("B.CODEMPRESA"), QStringLiteral("B.NOME NOME_ESTAB"),
                                   QStringLiteral("B.INSCRICAO"), QStringLiteral("D.NUM_REQUIS REQUIS_ENT"),
                                   QStringLiteral("D.SENHA SENHA_ENT"), QStringLiteral("E.NUM_REQUIS REQUIS_SAI"),
                                   QStringLiteral("E.SENHA SENHA_SAI"), QStringLiteral("A.DESCRICAO")} +
                           Endereco(QStringLiteral("B")) +
                           QStringList{QStringLiteral("C.FANTASIA"), QStringLiteral("C.INSCRICAO"),
                                       QStringLiteral("D.CODIGO COD_REQUIS_ENT"),
                                       QStringLiteral("D.CODPERIODO COD_PER_ENT"), QStringLiteral("D.LOTE LOTE_ENT"),
                                       QStringLiteral("D.OBS OBS_ENT"), QStringLiteral("E.CODIGO COD_REQUIS_SAI"),
                                       QStringLiteral("E.CODPERIODO COD_PER_SAI"), QStringLiteral("E.LOTE LOTE_SAI"),
                                       QStringLiteral("E.OBS OGS_SAI")});
            l << QStringLiteral("FROM ") + AUD_03_PERIODO + QStringLiteral(" A");
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_02_ESTAB + QStringLiteral(" B");
            l << QStringLiteral("    ON ( B.CODIGO = A.CODESTAB )");
            l << QStringLiteral("LEFT OUTER JOIN ") + AUD_01_EMPRESA + QStringLiteral(" C");
            l << QStringLiteral("    ON ( C.CODIGO = B.CODEMPRESA )");
            l << QStringLiteral("LEFT OUTER JOIN ") + AA0396_ESTAB_REQ_ENT + QStringLiteral(" D");
            l << QStringLiteral("    ON ( D.CODPERIODO = A.CODIGO )");
            l << QStringLiteral("LEFT OUTER JOIN ") + AA0397_ESTAB_REQ_SAI + QStringLiteral(" E");
            l << QStringLiteral("    ON ( E.CODPERIODO = A.CODIGO )");
            // After an outer join, a null CODIGO means that no row matched. The parentheses keep
            // the OR together should another condition be added with AND.
            l << QStringLiteral("WHERE ( ") << QStringLiteral("    ( E.CODIGO IS NULL )")
              << QStringLiteral("    OR ( D.CODIGO IS NULL )") << QStringLiteral(" ) ");
        },
        ordem, QStringLiteral("ORDER BY A.CODESTAB,A.CODIGO"));
}

// ============================================================ existence checks

int Tdmarquivosapl::CodigoRequisicao(const char* metodo, const QString& tabela,
                                     const std::function<QString()>& condicao) {
    // Stays 0 when no row matches, so callers read 0 as not found and any other value as the
    // CODIGO of the row holding the value.
    int codigo = 0;
    Leitura(
        consulta::OperacaoM(FormaC(metodo)),
        [&](QStringList& l) { l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + tabela << condicao(); },
        [&](fb::Query& q) {
            // The query arrives already opened. Only its first row is read; if several rows match,
            // the select has no ORDER BY and does not fix which one is reported.
            if (!q.Eof()) codigo = q.FieldByName(QStringLiteral("CODIGO")).AsInteger();
        });
    return codigo;
}

// Looks in the entry table only; the same number held by an exit requisition is not reported. The
// exit check below mirrors it.
int Tdmarquivosapl::NumRequiEntJaAtribuido(const QString& numero) {
    return CodigoRequisicao("NumRequiEntJaAtribuido", AA0396_ESTAB_REQ_ENT, [&] { return QStringLiteral("WHERE NUM_REQUIS = ") + InteiroSql(numero); });
}

int Tdmarquivosapl::NumRequiJaAtribuido_Sai(const QString& numero) {
    return CodigoRequisicao("NumRequiJaAtribuido_Sai", AA0397_ESTAB_REQ_SAI, [&] { return QStringLiteral("WHERE NUM_REQUIS = ") + InteiroSql(numero); });
}

// SENHA is compared as text and goes through TrataStringFirebird, whereas the number and exercise
// checks go through InteiroSql.
int Tdmarquivosapl::SenhaRequiJaAtribuido_Ent(const QString& senha) {
    return CodigoRequisicao("SenhaRequiJaAtribuido_Ent", AA0396_ESTAB_REQ_ENT, [&] { return QStringLiteral("WHERE SENHA = ") + TrataStringFirebird(senha); });
}

int Tdmarquivosapl::SenhaRequiJaAtribuido_Sai(const QString& senha) {
    return CodigoRequisicao("SenhaRequiJaAtribuido_Sai", AA0397_ESTAB_REQ_SAI, [&] { return QStringLiteral("WHERE SENHA = ") + TrataStringFirebird(senha); });
}

// Tells whether the exercise has an entry row at all, with or without a number, since only
// CODPERIODO is tested.
int Tdmarquivosapl::ExercicioRequisJaAtribuido_Ent(const QString& codExercicio) {
    return CodigoRequisicao("ExercicioRequisJaAtribuido_Ent", AA0396_ESTAB_REQ_ENT, [&] { return QStringLiteral("WHERE CODPERIODO = ") + InteiroSql(codExercicio); });
}

int Tdmarquivosapl::ExercicioRequisJaAtribuido_Sai(const QString& codExercicio) {
    return CodigoRequisicao("ExercicioRequisJaAtribuido_Sai", AA0397_ESTAB_REQ_SAI, [&] { return QStringLiteral("WHERE CODPERIODO = ") + InteiroSql(codExercicio); });
}

// Blank rows made by CriaRegistrosRequisicoes do not count, nor does a row with only a password:
// at least one NUM_REQUIS must be filled.
bool Tdmarquivosapl::TabelaTemRequisicoes_Ent() {
    return Existe(consulta::OperacaoM(FormaC("TabelaTemRequisicoes_Ent")), [](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + AA0396_ESTAB_REQ_ENT
          << QStringLiteral("WHERE NUM_REQUIS IS NOT NULL");
    });
}

bool Tdmarquivosapl::TabelaTemRequisicoes_Sai() {
    return Existe(consulta::OperacaoM(FormaC("TabelaTemRequisicoes_Sai")), [](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + AA0397_ESTAB_REQ_SAI
          << QStringLiteral("WHERE NUM_REQUIS IS NOT NULL");
    });
}

// ================================================== deleting and creating rows

namespace {

// The savepoint, its release and the rollback must all use the same name, so it is kept in one
// place.
const QString kPontoRequisicoes = QStringLiteral("SP_REQUISICOES");

// The progress window is optional: without one the message is dropped and the work goes on.
void Aguarde(const QString& linha) {
    if (FrAguarde) FrAguarde->AcrescentaMensagem(linha);
}

void FechaAguarde() {
    if (FrAguarde) FrAguarde->close();
}

}  // namespace

// Deletes the blank rows first, so their exercises get fresh rows with new keys;
// CriaRegistrosRequisicoes keeps them and only fills the gaps.
int Tdmarquivosapl::RefazRegistrosRequisicoes() { return RegistrosRequisicoes(true); }

int Tdmarquivosapl::CriaRegistrosRequisicoes() { return RegistrosRequisicoes(false); }

// Runs in fixed steps: optional delete, reading which exercises have rows, reading the three
// master tables, the walk that picks the gaps, then the inserts. Returns the number of exercises
// examined, not the number of rows created. Any failure after the savepoint undoes the deletes and
// inserts and is raised again to the caller.
int Tdmarquivosapl::RegistrosRequisicoes(bool apagaVazios) {
    fb::Query& cmd = ibsql();
    // A savepoint needs an active transaction. Starting it and setting the savepoint stay outside
    // the try, so the handler never rolls back to a savepoint that was not set.
    if (!tr_->InTransaction()) tr_->StartTransaction();
    db_->ExecuteImmediate(QStringLiteral("SAVEPOINT ") + kPontoRequisicoes, tr_);
    // Index 0 is entry and 1 is exit in all the paired arrays here, and the closing message relies
    // on the same order.
    const QString tabelas[2] = {AA0396_ESTAB_REQ_ENT, AA0397_ESTAB_REQ_SAI};
    int presentes[2] = {0, 0};
    QStringList novas[2];  // exercises that get a row, in the order of the walk
    int examinados = 0;
    try {
        if (apagaVazios)
            for (const QString& tabela : {AA0397_ESTAB_REQ_SAI, AA0396_ESTAB_REQ_ENT}) {
                cmd.Close();
                // Both columns must be null for a row to go; one that has a number but no
                // password, or the reverse, is kept.
                cmd.setSql(QStringLiteral("DELETE FROM ") + tabela +
                           QStringLiteral(" WHERE NUM_REQUIS IS NULL AND SENHA IS NULL"));
                cmd.ExecSQL();
            }
        cmd.Close();
        // The exercises that have a row of each direction already.
        QSet<QString> comLinha[2];
        // Must come after the deletes. If exercise 12 had a blank entry row and a numbered exit
        // row, the delete removes the first, so 12 is missing from comLinha[0] and gets a new
        // entry row, while the exit row counts as present.
        for (int d = 0; d < 2; ++d)
            Leitura(
                consulta::OperacaoU(),
                [&](QStringList& l) { l << QStringLiteral("SELECT CODPERIODO FROM ") + tabelas[d]; },
                [&](fb::Query& q) {
                    for (; !q.Eof(); q.Next()) comLinha[d].insert(q.Fields(0).AsString());
                });
        // Every company once, by CODIGO; its establishments by name; their
        // exercises by start date. Each table is read once and the three are
        // put together here: the link columns have no index, so a join in
        // the database would scan the inner tables once per outer row.
        struct Exercicio {
            // codigo becomes the CODPERIODO of the new rows; ano serves only the progress
            // messages.
            QString codigo, ano;
        };
        // A list, since a QHash has no order of its own and the company order of the walk must be
        // kept. The two hashes below are only looked up by key, and the lists inside them keep the
        // order in which the rows were read.
        QList<QPair<QString, QString>> empresas;  // CODIGO, NOME
        QHash<QString, QStringList> estabsDe;      // company -> establishments
        QHash<QString, QList<Exercicio>> exerciciosDe;
        Leitura(
            consulta::OperacaoU(),
            [&](QStringList& l) { l << QStringLiteral("SELECT CODIGO, NOME FROM ") + AUD_01_EMPRESA + QStringLiteral(" ORDER BY CODIGO"); },
            [&](fb::Query& q) {
                for (; !q.Eof(); q.Next()) empresas.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
            });
        // Establishments are grouped under the text of their CODEMPRESA. One whose code matches no
        // company stays in the hash but is never reached, so its exercises get no rows and are not
        // counted.
        Leitura(
            consulta::OperacaoU(),
            [&](QStringList& l) {
                l << QStringLiteral("SELECT CODIGO, CODEMPRESA FROM ") + AUD_02_ESTAB + QStringLiteral(" ORDER BY NOME, CODIGO");
            },
            [&](fb::Query& q) {
                for (; !q.Eof(); q.Next()) estabsDe[q.Fields(1).AsString()] << q.Fields(0).AsString();
            });
        Leitura(
            consulta::OperacaoU(),
            [&](QStringList& l) {
                l << QStringLiteral("SELECT CODIGO, CODESTAB, EXTRACT( YEAR FROM DATA_INICIO ) ANO FROM ") + AUD_03_PERIODO +
                         QStringLiteral(" ORDER BY DATA_INICIO, CODIGO");
            },
            [&](fb::Query& q) {
                for (; !q.Eof(); q.Next())
                    exerciciosDe[q.Fields(1).AsString()].append({q.Fields(0).AsString(), q.Fields(2).AsString()});
            });
        // value() gives an empty list for a company without establishments or an establishment
        // without exercises, so these pass through without a special case and without adding keys
        // to the hashes.
        for (const auto& empresa : std::as_const(empresas)) {
            Aguarde(QStringLiteral("PROCESSANDO ") + empresa.second);
            // Declared per company, not per establishment, so the message grows: with 2019 and
            // 2020 in the first establishment and 2021 in the second, the window shows "anos 2019
            // / 2020 / " and then "anos 2019 / 2020 / 2021 / ".
            QString anos;
            for (const QString& estab : estabsDe.value(empresa.first)) {
                for (const Exercicio& ex : exerciciosDe.value(estab)) {
                    anos += ex.ano + QStringLiteral(" / ");
                    for (int d = 0; d < 2; ++d) {
                        if (comLinha[d].contains(ex.codigo)) {
                            ++presentes[d];
                        } else {
                            // Marking the exercise at once means that it could not be queued twice
                            // for the same direction, even if the walk met it again.
                            comLinha[d].insert(ex.codigo);
                            novas[d] << ex.codigo;
                        }
                    }
                    // Counted once per exercise, not per direction. With three exercises, one
                    // having both rows, one only the entry row and one neither, presentes ends as
                    // 2 and 1, novas holds 1 and 2, and the result is 3.
                    ++examinados;
                }
                Aguarde(QStringLiteral("anos ") + anos);
            }
        }
        // The new rows, each direction's keys drawn in the order of the walk:
        // the key from the table's key procedure, LOTE 1, the exercise.
        for (int d = 0; d < 2; ++d) {
            // Bound to the same transaction as the savepoint, so a failed insert takes the earlier
            // ones back with it. The statement is set once per direction and only its parameters
            // change from row to row.
            fb::Query insere(*db_, tr_);
            insere.setSql(QStringLiteral("INSERT INTO ") + tabelas[d] +
                          QStringLiteral(" ( CODIGO, LOTE, CODPERIODO ) VALUES ( :CODIGO, 1, :CODPERIODO )"));
            for (const QString& exercicio : std::as_const(novas[d])) {
                // A key is drawn just before each insert, from the procedure of the table being
                // filled; the two directions do not share a key sequence.
                insere.ParamByName(QStringLiteral("CODIGO")).setAsInteger(ProximoCodigo(tabelas[d]));
                insere.ParamByName(QStringLiteral("CODPERIODO")).setAsString(exercicio);
                insere.ExecSQL();
            }
        }
        // The savepoint is released only once all inserts have succeeded. The commit covers the
        // whole transaction, including work that was pending in it before this call, and retaining
        // its context is what keeps open datasets usable.
        db_->ExecuteImmediate(QStringLiteral("RELEASE SAVEPOINT ") + kPontoRequisicoes, tr_);
        tr_->CommitRetaining();
    } catch (...) {
        cmd.Close();
        try {
            // Undoes only what was done since the savepoint; earlier pending work in the
            // transaction stays, neither committed nor lost. An error in the rollback itself is
            // swallowed so that the throw below still raises the original failure.
            db_->ExecuteImmediate(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kPontoRequisicoes, tr_);
        } catch (...) {
        }
        FechaAguarde();
        throw;
    }
    // The progress window is closed on both paths, here before the message box so that it does not
    // stay open behind it.
    FechaAguarde();
    using Rotinasgerais::Str;
    // ent1 and sai1 give the exercises that already had a row of that direction, ent2 and sai2 the
    // rows just created; in each direction the two add up to the exercises examined.
    ui::ShowMessage(QStringLiteral("ent0=") + Str(0) + QStringLiteral(" ent1=") + Str(presentes[0]) +
                    QStringLiteral(" ent2=") + Str(novas[0].size()) + QLatin1Char('\n') + QStringLiteral("sai0=") +
                    Str(0) + QStringLiteral(" sai1=") + Str(presentes[1]) + QStringLiteral(" sai2=") +
                    Str(novas[1].size()));
    return examinados;
}
