// Bulk clearing from the audit database's maintenance window against the
// bare statements: (a) the imported entry notes' clearing over 50,000 notes,
// 200,000 items and a payment and an installment per note; (b) the ZUF
// clearing over 100,000 taxpayer rows. Each against the same DELETEs sent
// through the engine's own API in one transaction, in interleaved pairs
// (goal: the window within twice the bare statements). The tables are filled
// again, untimed, before every run.
#include "AuditoriaBench.h"
#include "audit/TFrAjustaDbBancos.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/ComandoCru.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kNotas = 50000;
// With 50,000 notes this gives 200,000 item rows. The SQL of preencheEntradas takes it both as the
// limit of the inner loop and as the step of the item codes.
constexpr int kItensPorNota = 4;
constexpr int kContribuintes = 100000;

// deletesNus sends one DELETE per name in this order, and the notes table stands last so that the
// note rows go after the rows carrying their CODIGONOTA. preencheEntradas inserts into only four
// of these tables; the other twelve still cost a statement.
const QStringList kTabelasEntrada{
    "AUD_ENT001_ITENS",     "AUD_ENT002_ITENS_2",   "AUD_ENT003_PGTOS",     "AUD_ENT004_PARCEL",
    "AUD_ENT005_PARCEL_PG", "AUD_ENT006_PARCEL_AC", "AUD_ENT007_PARCEL_DS", "AUD_ENT008_PARCEL_FP",
    "AUD_ENT010_FATDADOS",  "AUD_ENT011_FATDOCTOS", "AUD_ENT012_FATDP",     "AUD_ENT013_FATDP_PG",
    "AUD_ENT014_FATDP_AC",  "AUD_ENT015_FATDP_DS",  "AUD_ENT016_FATDP_FP",  "AUD_ENT000_NOTAS"};

// The members are destroyed in reverse order: the window goes before the two modules it was given
// by address, and the temporary folder goes last, after the database object in emp. Keep that
// order when adding members.
struct Dados {
    QTemporaryDir pasta{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    Tdmdbemp emp;
    Tdmarquivos consultas;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<TFrAjustaDbEmp> w;
    QStringList tabelasZuf;
    Dados() {
        // The constructor body runs when emp and consultas already exist, so the variable is set
        // in time for the database's creation and for the window, not for those two constructors.
        qputenv("BREVANTON_PASTA_APLICACAO", pasta.path().toLocal8Bit());
        ui::setDialogs(&dialogos);
        CriaAuditoriaBench(emp.db, pasta.path());
        consultas.AtribuiDb(&emp.db, &emp.tr);
        w = std::make_unique<TFrAjustaDbEmp>();
        w->AtribuiModulo(&emp);
        w->AtribuiModulosAuditoria(&emp, &consultas);
        // The list deletesNus walks for the ZUF side. Only ZUF_CONTRIB_INSCRITO and ZUF_CADIMPORTA
        // get rows from preencheZuf.
        for (const char* t : {"ZUF_CONTRIB_INSCRITO", "ZUF_CONTADOR", "ZUF_CONTADOR_EMP", "ZUF_RESPONSAVEL",
                              "ZUF_RESP_OUTRASEMP", "ZUF_EDITALCONTRIB", "ZUF_AIDF", "ZUF_ARR_P_INSP_SUBSEG",
                              "ZUF_CONTRIB_GR_REC", "ZUF_CONTRIB_REC", "ZUF_ARREC_CONTRIB_PGM", "ZUF_DAE_HISTORICO",
                              "ZUF_DAE", "ZUF_ECF_EQUIP", "ZUF_ECF_CONTRIB_EQUIP", "ZUF_ECF_ATEST_INTERV",
                              "ZUF_ECF_CLASSE_EQUIP", "ZUF_ECF_MARCA_EQUIP", "ZUF_ECF_VER_TIPO_EQUIP",
                              "ZUF_ECF_MODELO_EQUIP", "ZUF_AIDF_DOC", "ZUF_AIDF_HIST", "ZUF_AIDF_DOC_HIST",
                              "ZUF000_AUTOSINFRACAO", "ZUF100_SERVIDORES", "ZUF_CADIMPORTA"})
            tabelasZuf << QLatin1String(t);
    }
    // The commit matters as much as the statement: deletesNus works in a transaction of its own,
    // which would not see rows still uncommitted in emp.tr.
    void executa(const QString& sql) {
        emp.db.ExecuteImmediate(sql, &emp.tr);
        emp.tr.CommitRetaining();
    }
    void preencheEntradas() {
        // One block runs the whole fill inside the engine, without a round trip per row. Item
        // codes are (N - 1) * 4 + I, so note 1 gets 1 to 4, note 2 gets 5 to 8 and note 50,000
        // ends at 200,000 with no code repeated. The same codes come back at the next fill, which
        // therefore counts on the tables having been emptied.
        executa(QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE N INTEGER = 1; DECLARE I INTEGER; BEGIN WHILE (N <= %1) DO BEGIN "
                    "INSERT INTO AUD_ENT000_NOTAS (CODIGO, NUMERO) VALUES (:N, :N); "
                    "INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA) VALUES (:N, :N, 1); "
                    "INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, VALOR, VENCIMENTO) "
                    "VALUES (:N, :N, 1, 10, DATE '2024-01-10'); "
                    "I = 1; WHILE (I <= %2) DO BEGIN "
                    "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, VALORPRODUTO) "
                    "VALUES ((:N - 1) * %2 + :I, :N, 1, '1', 10); I = I + 1; END "
                    "N = N + 1; END END")
                    .arg(kNotas)
                    .arg(kItensPorNota));
    }
    void preencheZuf() {
        executa(QStringLiteral("EXECUTE BLOCK AS DECLARE N INTEGER = 1; BEGIN WHILE (N <= %1) DO BEGIN "
                               "INSERT INTO ZUF_CONTRIB_INSCRITO (INSCRICAO, NOME, CODIGOIMP) "
                               "VALUES (:N, 'CONTRIBUINTE ' || :N, 1); N = N + 1; END END")
                    .arg(kContribuintes));
        // The single import record; its CODIGO 1 is the CODIGOIMP written on the 100,000 taxpayer
        // rows.
        executa(QStringLiteral("INSERT INTO ZUF_CADIMPORTA (CODIGO, DESCRICAO) VALUES (1, 'LOTE')"));
    }
    // Rows left in a table (a run that left any did not clear).
    int resta(const QString& tabela) {
        // COUNT(*) without grouping gives exactly one row, even for an empty table, so the field
        // is read without testing for the end. The name is joined into the SQL as it stands and
        // must be a plain table name.
        fb::Query q(emp.db, &emp.tr);
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
        q.Open();
        const int n = q.Fields(0).AsInteger();
        q.Close();
        return n;
    }
    void deletesNus(const QStringList& tabelas) {
        bench::ComandoCru::Estado st;
        // A transaction apart from emp.tr, with no parameter block, so the engine's default
        // settings apply. All the DELETEs share it and become permanent together at the commit
        // below.
        Firebird::ITransaction* tr = emp.db.attachment()->startTransaction(&st, 0, nullptr);
        for (const QString& t : tabelas) bench::ComandoCru(emp.db.attachment(), tr, "DELETE FROM " + t.toStdString()).Executa();
        tr->commit(&st);
    }
    // Runs after either side. An exception here keeps a run that removed nothing from passing as a
    // fast one.
    void nadaResta(const QString& tabela) {
        emp.tr.CommitRetaining();
        if (resta(tabela) != 0) throw std::runtime_error("rows left in " + tabela.toStdString());
    }
};

// ParesDaLimpeza calls this only inside its lambdas, so describing a pair does not itself create
// the database.
Dados& dados() {
    return bench::Unico<Dados>();
}

bench::Pares ParesDaLimpeza(bool zuf) {
    // Only this table is counted after a run. It is the one with the most rows on its side:
    // 200,000 items against 50,000 notes, or 100,000 taxpayers against one import record.
    const QString tabela = QLatin1String(zuf ? "ZUF_CONTRIB_INSCRITO" : "AUD_ENT001_ITENS");
    const auto preenche = [zuf] {
        if (zuf) dados().preencheZuf();
        else dados().preencheEntradas();
    };
    bench::Pares p;
    p.meta = zuf ? "zufPelaJanela/zufDeletesNus" : "entradasPelaJanela/entradasDeletesNus";
    p.produto = {zuf ? "zufPelaJanela" : "entradasPelaJanela",
                 [preenche] {
                     // The answers are cleared before the new yes is given, so that nothing left
                     // over from an earlier run reaches this one.
                     preenche();
                     dados().dialogos.clear();
                     dados().dialogos.answerYes();
                 },
                 [zuf] { dados().w->ExecutaOperacao(QLatin1String(zuf ? "Button11" : "Button17")); },
                 [tabela] { dados().nadaResta(tabela); }};
    // The bare side starts from the same fill but needs no scripted answer, since it never goes
    // through the window.
    p.piso = {zuf ? "zufDeletesNus" : "entradasDeletesNus", preenche,
              [zuf] { dados().deletesNus(zuf ? dados().tabelasZuf : kTabelasEntrada); },
              [tabela] { dados().nadaResta(tabela); }};
    p.objetivo = 2;
    p.pares = 5;
    return p;
}

// The initializer does the registering during static initialization; the ZUF pair is registered
// only if the first call returned true.
const bool kPares = bench::RegistraPares(ParesDaLimpeza(false)) && bench::RegistraPares(ParesDaLimpeza(true));

}  // namespace
