/*
 * Checks the filling of a tax database's reference tables at opening, against a real database file
 * in a temporary program folder. The usual path is to arrange seed files or rows, open through the
 * fixture's Abre, compare the table contents and the recorded messages, then close and open again
 * to see what a second run does. Messages arrive through four separate records: errors, with a
 * count of requests to end the program; refusal reports; wait-window lines; and dialogs, and the
 * channel used is part of what is checked. Since a table is filled when it is found empty, tests
 * empty tables to provoke a new fill, and must close the database before the next open. A few
 * plain tests at the end of the helpers' range check line splitting and number and date forms
 * without any database.
 */
#include "FalhaInjetada.h"
#include "ModelosBanco.h"
#include "TestSupport.h"
#include "records/Geralbrevanton.h"
#include "common/ArquivoPreenche.h"
#include "common/Rotinasgerais.h"
#include "db/application/PreencheTabelasApl.h"
#include "db/application/TIbTabFiscalApl.h"
#include "db/application/Tdmdbapl.h"
#include "seed/SementesTabelasApl.h"
#include "fb/Query.h"
#include "text/Cp1252.h"
#include "ui/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// Both overloads sit in the global namespace because gtest finds PrintTo by argument-dependent
// lookup, and QString belongs there. Inside the unnamed namespace below they would not be found,
// and a failed comparison would print the texts in gtest's generic form. Each element is quoted,
// so an empty string or a trailing blank shows in the output.
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "{ ";
    for (const QString& s : l) *os << '"' << s.toStdString() << "\" ";
    *os << '}';
}

namespace {

using PreencheTabelasApl::EntradaRelatorio;

// Puts fim after every line, the last included, so a file with an unfinished last line cannot be
// made here; EscreveBytes serves for that. An empty list gives a file of zero bytes. The folder is
// created first, and an earlier content is truncated away. The ASSERT returns from this helper
// only: the test is marked as failed, but its remaining lines still run.
void EscreveCp1252(const QString& caminho, const QStringList& linhas, const QString& fim = QStringLiteral("\r\n")) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString t;
    for (const QString& l : linhas) t += l + fim;
    f.write(text::Cp1252::encode(t));
}

// Reads through the fill's own line reader, so the tests get the lines as the program splits and
// decodes them. The reading report is dropped here; tests that care about its remarks look at the
// messages of an opening instead.
QStringList LeCp1252(const QString& caminho) {
    QStringList linhas;
    text::RelatorioLeitura leitura;
    PreencheTabelasApl::LeLinhasArquivo(caminho, linhas, leitura);
    return linhas;
}

// Writes the bytes untouched, for contents that text lines cannot express: a NUL, UTF-8, odd line
// ends, a last line that is cut.
void EscreveBytes(const QString& caminho, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The length is given by hand because a plain conversion from a literal stops at the first NUL.
// "Fis\0cal\r\n" needs 9: three letters, the NUL, three letters and the two end bytes; without the
// count only "Fis" would be written and the NUL case would test nothing.
QByteArray B(const char* bytes, qsizetype n) { return QByteArray(bytes, n); }

// The head of a PNG image: its signature and the start of its first chunk.
const QByteArray kPng = B("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
// 5 * 1024 * 1024 is 5242880, the character count that the expected refusals quote. Changing the
// size here means changing that number in each of those messages.
const QByteArray kCincoMb(5 * 1024 * 1024, 'X');

// The catalogue of reports that the tests give the fill.
std::vector<EntradaRelatorio> g_catalogo;

// gtest builds a new object of this class for each test, so each one has its own program folder,
// database copy and message records. What outlives a test is process-wide: the report catalogue,
// its source and the installed seed folder, which SetUp sets and TearDown gives back. SetUp only
// creates the module; a test opens the database itself, after arranging its files.
class PreencheTabelasTest : public ::testing::Test {
protected:
    // The two global settings are replaced, and their former values kept, before the first ASSERT
    // that can leave this method. A fatal failure here skips the test body but still runs
    // TearDown, which therefore has valid values to put back even when a seed file could not be
    // copied.
    void SetUp() override {
        scope = std::make_unique<ui::DialogsScope>(dialogs);
        // Assigned anew for each test because the vector is global and one test appends a third
        // report to it. The expected six planned rows come from these two entries times the three
        // users.
        g_catalogo = {{QStringLiteral("1"), 1, QStringLiteral("(1) ANTECIPAÇÃO - Demonstrativo")},
                      {QStringLiteral("2"), 2, QStringLiteral("(2) ESTOQUE - Omissões")}};
        // The lambda returns the vector as it stands when called, not as it stands now. A test can
        // therefore push an entry into g_catalogo later and have the module see it without
        // defining the source again.
        catalogoAnterior = PreencheTabelasApl::DefineCatalogoRelatorios([] { return g_catalogo; });
        // Only the program folder's seed files count here: none installed.
        sementesAnterior = Geralbrevanton::DefinePastaSementesInstaladas(semSementes.path());
        // The shipped seed samples, as the build puts them beside the program.
        QDir().mkpath(prog.file(QStringLiteral("PreencheTabelas")));
        // PreencheTabelas/TabServidor.txt is not in this list, so unless a test writes one,
        // VIST_SERVIDOR gets its built-in row. Tests that put the folder back as it was must
        // remove that file rather than restore it.
        for (const char* nome :
             {"NOVO_NCM_TABELAS_COMPLETO.TXT", "DocExigItens.txt", "PreencheTabelas/ANEXO_I_COMPLETO_2.TXT",
              "PreencheTabelas/TabProcTipo.txt", "PreencheTabelas/TabProcCateg.txt",
              "PreencheTabelas/TabProcFormato.txt", "PreencheTabelas/TabParecerTipo.txt"}) {
            const QString n = QString::fromLatin1(nome);
            ASSERT_TRUE(QFile::copy(testsupport::binPath(n), prog.file(n))) << nome;
            // A copy can take over the permissions of its source. Owner read and write are set so
            // that tests may truncate, rename and delete the copy even when the build folder holds
            // read-only files.
            QFile::setPermissions(prog.file(n), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        QDir().mkpath(prog.file(QStringLiteral("DADOS2")));
        banco = prog.file(QStringLiteral("DADOS2/BREVANTON2.GDB"));
        // Starts from a prepared database file, which spares most tests the building of the whole
        // structure. The test of a first install deletes this copy to force that building.
        ASSERT_TRUE(CopiaAplicacaoModelo(prog.file(QStringLiteral("DADOS2")), QStringLiteral("BREVANTON2.GDB")));
        CriaModulo();
    }
    // The module goes first, while the catalogue, the seed folder and the scripted dialogs it was
    // made under are still in place. With m already gone, no callback can reach the records while
    // the rest is undone.
    void TearDown() override {
        m.reset();
        PreencheTabelasApl::DefineCatalogoRelatorios(catalogoAnterior);
        Geralbrevanton::DefinePastaSementesInstaladas(sementesAnterior);
        scope.reset();
    }

    // A module as the program has it, its reports recorded. Like the
    // program's, it lives through every open and close of the test.
    void CriaModulo() {
        m = std::make_unique<Tdmdbapl>();
        // The callbacks capture the fixture and write into its members, so the module must not
        // outlive it; TearDown resets m for that reason too.
        m->MostraErro = [this](const QString& t) { erros << t; };
        // Counted instead of carried out, so the test process goes on after a fatal error at
        // opening. The connection also stays usable: tests query the tables right after a failed
        // Abre.
        m->EncerraAplicacao = [this] { ++encerramentos; };
        m->MensagemAguarde = [this](const QString& t) { aguarde << t; };
        // Both reporting callbacks append to the same list, so a check that relatos holds one
        // entry covers reports with SQL and plain ones together. The SQL lines follow the text
        // after " | ", which keeps the start of the message comparable.
        m->RelataErroSql = [this](const QString& t, const QStringList& l) {
            relatos << t + QStringLiteral(" | ") + l.join(QLatin1Char(' '));
        };
        m->RelataErro = [this](const QString& t) { relatos << t; };
    }

    // Enters as the program does: opens, adapts, fills, loads parameters.
    void Abre() {
        // The records are emptied before the opening, so what a test reads afterwards belongs to
        // this opening alone. Tests call FechaBancoDeDados before entering a second time; Abre
        // does not close anything itself.
        erros.clear();
        relatos.clear();
        aguarde.clear();
        encerramentos = 0;
        dialogs.clear();
        m->AbreBancoDeDados();
    }

    int Conta(const QString& tabela) { return Valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt(); }
    // Gives the first field of the first row. The marker for no row keeps an absent row from
    // passing for an empty text, but a numeric conversion turns that marker into 0, so Conta and
    // Generator rely on statements that return a row.
    QString Valor(const QString& sql) {
        fb::Query q(m->db, &m->tr);
        q.setSql(sql);
        q.Open();
        return q.IsEmpty() ? QStringLiteral("<sem linha>") : q.Fields(0).AsString();
    }
    // Turns each row into one string, its fields joined by '|' and NULL written out, so that NULL
    // and an empty text differ: "ARQUIVADO|" ends in an empty field, "2|NULL|37,5" holds a NULL.
    // Numbers come out with a decimal comma and without closing zeros, so 58.4700 reads "58,47"
    // and 40.00 reads "40". A bar inside a text is not escaped, as "ANA|MARIA|Auditora" shows.
    QStringList Linhas(const QString& sql) {
        fb::Query q(m->db, &m->tr);
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << (q.Fields(i).IsNull() ? QStringLiteral("NULL") : q.Fields(i).AsString());
            r << campos.join(QLatin1Char('|'));
        }
        return r;
    }
    // GEN_ID with a step of 0 reads the generator without moving it, so checks do not disturb the
    // next key. RDB$DATABASE is Firebird's one-row system table, used to get exactly one result.
    int Generator(const QString& tabela) {
        return Valor(QStringLiteral("SELECT GEN_ID(GEN_") + tabela + QStringLiteral(", 0) FROM RDB$DATABASE")).toInt();
    }
    // Takes data changes, generator settings and table alterations alike. Tests count on their
    // effect being there at the next opening, after FechaBancoDeDados.
    void Executa(const QString& sql) { m->EnviaComando(sql); }
    // Messages name files with the separators of the platform, so expected texts are built with
    // this form and not with prog.file alone.
    QString Caminho(const QString& rel) { return QDir::toNativeSeparators(prog.file(rel)); }

    // Row counts of every table the fill writes.
    std::map<QString, int> Contagens() {
        // The keys matter as much as the counts: the first test compares this whole map with its
        // expected one, so a table added to this list needs an entry there as well, or the
        // comparison fails even with the right rows.
        std::map<QString, int> r;
        for (const char* t :
             {"AA0120NCM_SECOES",      "AA0121NCM_CAPITULOS",   "AA0122NCM_POSICOES",    "AA0123NCM_SUBPOSIC_5",
              "AA0123NCM_SUBPOSIC_6",  "AA0124NCM_ITENS",       "AA0125NCM_SUBITENS",    "AA0140MVA_VIGENCIA",
              "AA0141MVA_GR",          "AA0142MVA_SUBGR",       "AA0143MVA_ITENS",       "AA0144MVA_SUBITENS",
              "AA0145MVA_IT_NCM",      "AA0146MVA_IT_CEST",     "AA0150MVA_SUBIT_REUSO", "AA020_TITULO_PARECERES",
              "AA010_SN_VIGENCIAS",    "AA011_SN_VIGTABELAS",   "AA012_SN_FAIXAS",       "AA013_SN_ALIQUOTAS",
              "AA_INTIMA_DOC01_GRUPO", "AA_INTIMA_DOC02_SUBGR", "AA_INTIMA_DOC03_ITEM",  "AA019_CAD_UFSAPL",
              "AA_011DISTA_UF",        "VIST_PROC_TIPOS",       "VIST_PROC_CATEG",       "VIST_PROC_FORMATOS",
              "VIST_PARECER_TIPO",     "VIST_SERVIDOR",         "AA0100_DOC_EXIG_GR",    "AA0101_DOC_EXIG_IT",
              "AA001_CADORGAOS",       "VIST_AUTORIDADES",      "AA002_CADUSUARIOS",     "AA004_01USUAR_ASSPAD"})
            r[QString::fromLatin1(t)] = Conta(QString::fromLatin1(t));
        return r;
    }
    // A sample of generators, compared only before and after a second opening. It tells a run that
    // wrote nothing from one that drew keys and left the row counts equal.
    std::map<QString, int> Generators() {
        std::map<QString, int> r;
        for (const char* t : {"AA0120NCM_SECOES", "AA0125NCM_SUBITENS", "AA0140MVA_VIGENCIA", "AA0144MVA_SUBITENS",
                              "AA0151MVA_SUBIT_REU_2", "AA010_SN_VIGENCIAS", "AA013_SN_ALIQUOTAS",
                              "AA_INTIMA_DOC03_ITEM", "VIST_PROC_TIPOS", "AA002_CADUSUARIOS", "AA004_01USUAR_ASSPAD"})
            r[QString::fromLatin1(t)] = Generator(QString::fromLatin1(t));
        return r;
    }

    // Declared before the module, so that if members are destroyed without TearDown the module is
    // gone before its folder is. The same order puts scope after the dialogs object it refers to.
    testsupport::ProgramFolder prog;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<ui::DialogsScope> scope;
    PreencheTabelasApl::FonteCatalogo catalogoAnterior;
    // An empty folder given as the place of installed seeds, so nothing installed on the machine
    // can replace the files that a test writes or deletes in prog.
    testsupport::TempFolder semSementes;
    QString sementesAnterior;
    QString banco;
    std::unique_ptr<Tdmdbapl> m;
    QStringList erros, relatos, aguarde;
    int encerramentos = 0;
};

// ------------------------------------------------------------- first open

TEST_F(PreencheTabelasTest, FirstOpenFillsEveryReferenceTableWithTheGivenRows) {
    // The baseline that later tests build on: with sound files, no error, no report, no dialog and
    // no request to end, only lines in the wait window.
    Abre();
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(encerramentos, 0);
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('\n').toStdString();
    for (const char* linha :
         {"Preenche Tabelas Sistema NCM", "Preenche Tabelas Sistema MVA´s", "Preenche outras tabelas"})
        EXPECT_TRUE(aguarde.contains(QString::fromUtf8(linha))) << linha;

    // Several counts follow from one another. The 280 rates are 7 for each of 40 bands, while the
    // table has 59 bands, since the last 19 carry none. The 6 planned reports are 3 users times 2
    // catalogue entries. The 11 subgroups are 3+3+3+2 over the 4 groups. A change in one built-in
    // list therefore usually moves more than one number here.
    const std::map<QString, int> esperado = {
        {"AA0120NCM_SECOES", 3},       {"AA0121NCM_CAPITULOS", 4},   {"AA0122NCM_POSICOES", 4},
        {"AA0123NCM_SUBPOSIC_5", 3},   {"AA0123NCM_SUBPOSIC_6", 3},  {"AA0124NCM_ITENS", 4},
        {"AA0125NCM_SUBITENS", 4},     {"AA0140MVA_VIGENCIA", 1},    {"AA0141MVA_GR", 2},
        {"AA0142MVA_SUBGR", 2},        {"AA0143MVA_ITENS", 2},       {"AA0144MVA_SUBITENS", 2},
        {"AA0145MVA_IT_NCM", 2},       {"AA0146MVA_IT_CEST", 2},     {"AA0150MVA_SUBIT_REUSO", 1},
        {"AA020_TITULO_PARECERES", 1}, {"AA010_SN_VIGENCIAS", 2},    {"AA011_SN_VIGTABELAS", 10},
        {"AA012_SN_FAIXAS", 59},       {"AA013_SN_ALIQUOTAS", 280},  {"AA_INTIMA_DOC01_GRUPO", 4},
        {"AA_INTIMA_DOC02_SUBGR", 11}, {"AA_INTIMA_DOC03_ITEM", 41}, {"AA019_CAD_UFSAPL", 27},
        {"AA_011DISTA_UF", 26},        {"VIST_PROC_TIPOS", 3},       {"VIST_PROC_CATEG", 2},
        {"VIST_PROC_FORMATOS", 2},     {"VIST_PARECER_TIPO", 3},     {"VIST_SERVIDOR", 1},
        {"AA0100_DOC_EXIG_GR", 2},     {"AA0101_DOC_EXIG_IT", 5},    {"AA001_CADORGAOS", 1},
        {"VIST_AUTORIDADES", 1},       {"AA002_CADUSUARIOS", 3},     {"AA004_01USUAR_ASSPAD", 6},
    };
    // Comparing whole maps also catches rows landing in a table that should have stayed smaller,
    // not just the tables a single check would name.
    EXPECT_EQ(Contagens(), esperado);

    // NCM tree: codes and links as the file gives them, texts in the code page.
    EXPECT_EQ(
        Linhas(
            "SELECT CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM FROM AA0120NCM_SECOES WHERE CODIGO = 1"),
        QStringList{"1|I|ANIMAIS VIVOS E PRODUTOS DO REINO ANIMAL|1|5"});
    EXPECT_EQ(Linhas("SELECT CODIGO, COD_SECAO, COD_NCM, DESCRICAO FROM AA0121NCM_CAPITULOS WHERE CODIGO = 3"),
              QStringList{QStringLiteral("3|2|09|Café, chá, mate e especiarias")});
    EXPECT_EQ(Linhas("SELECT CODIGO, COD_ITEM, COD_NCM, DESCRICAO FROM AA0125NCM_SUBITENS WHERE CODIGO = 4"),
              QStringList{QStringLiteral("4|4|22011000|Águas minerais e águas gaseificadas")});

    // MVA tree: dates, NULLs and exact decimals.
    EXPECT_EQ(Linhas("SELECT CODIGO, NORDEM, DATA_INICIO, DATA_FIM FROM AA0140MVA_VIGENCIA"),
              QStringList{"1|1|01/01/2020|NULL"});
    // The rates are stored as exact decimals; a binary fraction would show here as a value
    // slightly off 58,47.
    EXPECT_EQ(Linhas("SELECT CODIGO, MVA FROM AA0144MVA_SUBITENS ORDER BY CODIGO"), (QStringList{"1|40", "2|58,47"}));
    EXPECT_EQ(Linhas("SELECT CODIGO, CEST, CONTROLE FROM AA0146MVA_IT_CEST WHERE CODIGO = 1"),
              QStringList{"1|1709600|NULL"});
    // The NCMs of an item as the annex writes them, points and all.
    EXPECT_EQ(Linhas("SELECT CODIGO, NCM_ANEXO1 FROM AA0143MVA_ITENS WHERE CODIGO = 1"), QStringList{"1|0901.21.00"});
    EXPECT_EQ(
        Linhas("SELECT COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC, COM_ALIQ_INTERNA FROM AA0150MVA_SUBIT_REUSO"),
        QStringList{"2|64,98|58,11|48,39|58,47"});

    // Generators of the loaded trees stand at their highest key.
    EXPECT_EQ(Generator("AA0120NCM_SECOES"), 3);
    EXPECT_EQ(Generator("AA0124NCM_ITENS"), 4);
    // The fifth- and sixth-digit subpositions are counted in two tables with other names, and the
    // generator under this joint name is expected to stay at 0 after the load. The same holds for
    // the agreements' generator below.
    EXPECT_EQ(Generator("AA0123NCM_SUBPOSICOES"), 0);
    EXPECT_EQ(Generator("AA0144MVA_SUBITENS"), 2);
    EXPECT_EQ(Generator("AA0150MVA_SUBIT_REUSO"), 1);
    EXPECT_EQ(Generator("AA0148MVA_ACORDOS"), 0);

    // Simples Nacional.
    EXPECT_EQ(Generator("AA010_SN_VIGENCIAS"), 2);
    EXPECT_EQ(Generator("AA011_SN_VIGTABELAS"), 10);
    EXPECT_EQ(Generator("AA012_SN_FAIXAS"), 59);
    // The highest code is 294 although there are 280 rows, because two runs of seven codes are
    // left unused: 134 to 140 and 176 to 182. 280 + 14 = 294, so the generator cannot be derived
    // from the row count.
    EXPECT_EQ(Generator("AA013_SN_ALIQUOTAS"), 294);
    EXPECT_EQ(
        Linhas("SELECT CODIGO, DESCRICAO, DATAINICIO, DATAFIM, LEGISLACAO FROM AA010_SN_VIGENCIAS ORDER BY CODIGO"),
        (QStringList{QStringLiteral("1|TABELAS DO SIMPLES NACIONAL|01/01/2000|31/12/2011|RESOLUÇÃO CGSN"),
                     QStringLiteral("2|TABELAS DO SIMPLES NACIONAL 2|01/01/2012|NULL|RESOLUÇÃO CGSN DE ")}));
    // The codes form three ladders. Bands 1 to 20 rise by 120000, so band 20 runs from 19 * 120000
    // + 0,01 = 2280000,01 to 2400000. Bands 21 to 40 rise by 180000, ending at 20 * 180000 =
    // 3600000. Bands 41 to 59 use the step of 120000 again but start at its second rung, 120000,01
    // to 240000, which is why there are 19 of them.
    EXPECT_EQ(Linhas("SELECT CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL FROM AA012_SN_FAIXAS "
                     "WHERE CODIGO IN (1, 20, 21, 40, 41, 59) ORDER BY CODIGO"),
              (QStringList{"1|1|0|120000", "20|1|2280000,01|2400000", "21|6|0|180000", "40|6|3420000,01|3600000",
                           "41|2|120000,01|240000", "59|2|2280000,01|2400000"}));
    // Rates are fractions, not percentages: 0,04 is 4 per cent. Codes 133 and 141 lie on either
    // side of the first gap, the last rate of band 19 and the first of band 20; 183 is the first
    // after the second gap.
    EXPECT_EQ(Linhas("SELECT CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA FROM AA013_SN_ALIQUOTAS "
                     "WHERE CODIGO IN (1, 7, 133, 141, 183, 294) ORDER BY CODIGO"),
              (QStringList{"1|1|ALIQ_SN|0,04", "7|1|ALIQ_ICMS|0,0125", "133|19|ALIQ_ICMS|0,0391",
                           "141|20|ALIQ_SN|0,1161", "183|25|ALIQ_SN|0,076", "294|40|ALIQ_ICMS|0,0395"}));
    EXPECT_EQ(
        Valor("SELECT COUNT(*) FROM AA013_SN_ALIQUOTAS WHERE CODIGO BETWEEN 134 AND 140 OR CODIGO BETWEEN 176 AND 182"),
        "0");
    // ALIQ_SN is the sum of the six others in every band.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AA013_SN_ALIQUOTAS S WHERE S.DESCRICAO = 'ALIQ_SN' AND S.ALIQUOTA <> "
                    "(SELECT SUM(O.ALIQUOTA) FROM AA013_SN_ALIQUOTAS O WHERE O.COD_FAIXA = S.COD_FAIXA AND O.DESCRICAO "
                    "<> 'ALIQ_SN')"),
              "0");

    // Document tree: depth first, links to the parents' codes, the acute accent kept.
    EXPECT_EQ(Linhas("SELECT CODIGO, DESCRICAO FROM AA_INTIMA_DOC01_GRUPO ORDER BY CODIGO"),
              (QStringList{"1|LIVROS", "2|DOCUMENTOS", QStringLiteral("3|ARQUIVOS MAGNÉTICOS"),
                           QStringLiteral("4|ANEXOS AO AUTO DE INFRAÇÃO OU NOT.FISCAL")}));
    EXPECT_EQ(Linhas("SELECT CODIGO_GRUPO, COUNT(*) FROM AA_INTIMA_DOC02_SUBGR GROUP BY CODIGO_GRUPO ORDER BY 1"),
              (QStringList{"1|3", "2|3", "3|3", "4|2"}));
    // The LEFT JOIN keeps subgroup 6 in the result with a count of 0; an inner join would drop it
    // and hide that it has no items. The counts add up to 41, the size of the item table.
    EXPECT_EQ(Linhas("SELECT S.CODIGO, COUNT(I.CODIGO) FROM AA_INTIMA_DOC02_SUBGR S LEFT JOIN AA_INTIMA_DOC03_ITEM I "
                     "ON I.CODIGO_SUBGRUPO = S.CODIGO GROUP BY S.CODIGO ORDER BY S.CODIGO"),
              (QStringList{"1|7", "2|4", "3|1", "4|6", "5|2", "6|0", "7|4", "8|4", "9|1", "10|11", "11|1"}));
    // Items are numbered as the tree is walked, a subgroup's items before the next subgroup.
    // Subgroups 1 to 6 hold 7+4+1+6+2+0 = 20 items, so 21 is the first item of subgroup 7.
    EXPECT_EQ(Valor("SELECT DESCRICAO FROM AA_INTIMA_DOC03_ITEM WHERE CODIGO = 21"),
              QStringLiteral("Arquivos XML´s das NF-e de Entradas"));

    // Federal units and hours.
    EXPECT_EQ(Linhas("SELECT SIGLA, NOME, ALIQUOTA_INTER FROM AA019_CAD_UFSAPL WHERE SIGLA IN ('QZ', 'DF', 'SP') ORDER "
                     "BY SIGLA"),
              (QStringList{"DF|DISTRITO FEDERAL|12", "QZ|OSTRENA|18", "SP|SAO PAULO|7"}));
    // The three groups cover all 27 units: 6 at 7, 20 at 12 and the single one at 18, which the
    // query above shows to be QZ.
    EXPECT_EQ(Linhas("SELECT ALIQUOTA_INTER, COUNT(*) FROM AA019_CAD_UFSAPL GROUP BY 1 ORDER BY 1"),
              (QStringList{"7|6", "12|20", "18|1"}));
    EXPECT_EQ(Valor("SELECT CAPITAL FROM AA019_CAD_UFSAPL WHERE SIGLA = 'DF'"), "BRASILIA");
    // Four codes are asked for and three rows are expected: AC has no distance row. That is the
    // one unit by which this table's 26 rows fall short of the 27 units.
    EXPECT_EQ(Linhas("SELECT SIGLA_ORIGEM, QTE_HORAS FROM AA_011DISTA_UF WHERE SIGLA_ORIGEM IN ('QZ', 'AL', 'AC', "
                     "'TO') ORDER BY 1"),
              (QStringList{"AL|36", "QZ|24", "TO|60"}));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AA_011DISTA_UF WHERE SIGLA_DESTINO <> 'QZ' OR COD_ITINERARIO <> 1"), "0");

    // Registers.
    EXPECT_EQ(Linhas("SELECT CODIGO, DESCRICAO FROM VIST_PROC_TIPOS ORDER BY CODIGO"),
              (QStringList{QStringLiteral("1|Reinclusão de Inscrição"), QStringLiteral("2|Reativação de Inscrição"),
                           QStringLiteral("3|Inscrição Estadual")}));
    EXPECT_EQ(Linhas("SELECT DESCRICAO, DEFERE FROM VIST_PARECER_TIPO ORDER BY CODIGO"),
              (QStringList{"DEFERIMENTO|S", "INdeferimento|S", "ARQUIVAMENTO|S"}));
    EXPECT_EQ(Valor("SELECT DESCRICAO FROM AA020_TITULO_PARECERES"), "PARECER OPINATIVO");
    EXPECT_EQ(Linhas("SELECT CODIGO_GR, DESCRICAO FROM AA0101_DOC_EXIG_IT WHERE CODIGO = 4"),
              QStringList{QStringLiteral("2|Notas fiscais de aquisição de mercadorias sujeitas à antecipação")});
    EXPECT_EQ(Linhas("SELECT CODIGO, UF, RESUMIDO FROM AA001_CADORGAOS"),
              QStringList{"1|QZ|DIRAT-LITORAL / INFAZ PORTO VALDERIM"});
    EXPECT_EQ(Linhas("SELECT CODIGO, CADASTRO, CARGO FROM VIST_AUTORIDADES"), QStringList{"1|11111|Sra. Inspetora"});
    EXPECT_EQ(Linhas("SELECT CODIGO, FUNCAO, LARGURA_ASSINA, ALTURA_ASSINA, POS_TOPO_ASSINA, POS_ESQ_ASSINA "
                     "FROM AA002_CADUSUARIOS ORDER BY CODIGO"),
              (QStringList{"1|Z.O.Z.|100|45|25|750", "2|Z.O.Z.|100|45|25|750", "3|Z.O.Z.|100|45|25|750"}));
    // The servant is the first auditor.
    EXPECT_EQ(
        Linhas("SELECT S.CADASTRO, S.CARGO FROM VIST_SERVIDOR S JOIN AA002_CADUSUARIOS U ON U.CADASTRO = S.CADASTRO "
               "AND U.NOME = S.NOME WHERE U.CODIGO = 1"),
        QStringList{"1234567|Z.O.Z."});
    // One planned-report row per user and catalogue entry.
    EXPECT_EQ(Linhas("SELECT CODUSUARIO, N_ORDEM, PREFIXO, RELATORIO, PATH_ASSINA, LARGURA_ASSINA, STRETCH_ASSINA "
                     "FROM AA004_01USUAR_ASSPAD WHERE CODUSUARIO = 2 ORDER BY CODIGO"),
              (QStringList{QStringLiteral("2|1|1|(1) ANTECIPAÇÃO - Demonstrativo|NULL|100|0"),
                           QStringLiteral("2|2|2|(2) ESTOQUE - Omissões|NULL|100|0")}));
}

// An opening must be repeatable: the second run finds rows in the tables and writes none. Counts
// and generators are both compared with a snapshot, since a fill that deleted and rewrote its rows
// would keep the counts but could move the generators.
TEST_F(PreencheTabelasTest, SecondOpenChangesNothing) {
    Abre();
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    const auto contagens = Contagens();
    const auto generators = Generators();
    // Only the connection is closed; the module object is the same one for both openings, so state
    // it keeps between them is exercised as well.
    m->FechaBancoDeDados();

    // Filled tables are not looked at again: the NCM and MVA files are not
    // even needed any more.
    QFile::remove(prog.file(QStringLiteral("NOVO_NCM_TABELAS_COMPLETO.TXT")));
    // The absence of either file is an error for an opening that needs it, as the next two tests
    // show, so an opening without errors here proves that neither was asked for.
    QFile::remove(prog.file(QStringLiteral("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT")));
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(Contagens(), contagens);
    EXPECT_EQ(Generators(), generators);
}

// ---------------------------------------------------- missing seed files

TEST_F(PreencheTabelasTest, MissingNcmFileStopsTheOpenAndTheNextOpenWithTheFileFillsEverything) {
    // Renamed rather than deleted, so the same content can be put back for the second half of the
    // test.
    const QString ncm = prog.file(QStringLiteral("NOVO_NCM_TABELAS_COMPLETO.TXT"));
    ASSERT_TRUE(QFile::rename(ncm, ncm + QStringLiteral(".guardado")));
    Abre();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros.at(0), QStringLiteral("ERRO ROTINA Tdmdbapl::AbreBancoDeDados: \nERRO rotina "
                                          "Tdmdbapl::PreencheTabelasNCM / fase = 3: arquivo de tabelas NCM não "
                                          "localizado: ") +
                               Caminho(QStringLiteral("NOVO_NCM_TABELAS_COMPLETO.TXT")) +
                               QStringLiteral(".\nProvidencie este arquivo para que a aplicação possa funcionar"));
    // An absent file is fatal: the error is shown, with each routine it passed through adding its
    // prefix, and the program is asked to end. A file that is present but bad takes the other
    // path, a report and a program that opens.
    EXPECT_EQ(encerramentos, 1);
    // The three tables stand for the order of the fill: NCM first, MVA next, the rest last.
    // Stopping at the first stage leaves all of them empty, so nothing has to be undone before the
    // next opening.
    EXPECT_EQ(Conta("AA0120NCM_SECOES"), 0);
    EXPECT_EQ(Conta("AA0140MVA_VIGENCIA"), 0);
    EXPECT_EQ(Conta("AA002_CADUSUARIOS"), 0);
    m->FechaBancoDeDados();

    ASSERT_TRUE(QFile::rename(ncm + QStringLiteral(".guardado"), ncm));
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Conta("AA0125NCM_SUBITENS"), 4);
    EXPECT_EQ(Conta("AA0146MVA_IT_CEST"), 2);
    EXPECT_EQ(Conta("AA004_01USUAR_ASSPAD"), 6);
}

TEST_F(PreencheTabelasTest, MissingMvaFileKeepsTheNcmTreeAndTheNextOpenLoadsTheMvaTables) {
    // The whole folder is taken away, the small fill files with it, so this also checks that the
    // folder is made again and that built-in rows replace those files later on.
    QDir(prog.file(QStringLiteral("PreencheTabelas"))).removeRecursively();
    Abre();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.at(0).startsWith(
        QStringLiteral("ERRO ROTINA Tdmdbapl::AbreBancoDeDados: \nERRO rotina Tdmdbapl::PreencheTabelasMva / fase = 3: "
                       "ERRO ROTINA Tdmdbapl::PreencheTabelasMva - ARQUIVO NÃO ENCONTRADO: ") +
        Caminho(QStringLiteral("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT"))))
        << erros.at(0).toStdString();
    EXPECT_TRUE(QFileInfo(prog.file(QStringLiteral("PreencheTabelas"))).isDir());
    // The NCM rows survive the failure of the stage after them, so each stage is stored on its own
    // and the next opening continues at MVA without loading NCM again.
    EXPECT_EQ(Conta("AA0125NCM_SUBITENS"), 4);
    EXPECT_EQ(Conta("AA0141MVA_GR"), 0);
    m->FechaBancoDeDados();

    ASSERT_TRUE(QFile::copy(testsupport::binPath(QStringLiteral("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT")),
                            prog.file(QStringLiteral("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT"))));
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Conta("AA0125NCM_SUBITENS"), 4);
    EXPECT_EQ(Conta("AA0146MVA_IT_CEST"), 2);
    EXPECT_EQ(Generator("AA0146MVA_IT_CEST"), 2);
    // Without the fill files the built-in rows are written.
    EXPECT_EQ(Conta("VIST_PROC_TIPOS"), 3);
}

// ------------------------------------------- a load that fails half-way

TEST_F(PreencheTabelasTest, NcmLoadThatFailsHalfWayLeavesTheTreeEmptyForTheNextOpen) {
    // mensagem is compared only with the start of what follows the path. For the repeated key that
    // start ends after the table name, since the rest is not fixed by this test.
    struct Caso {
        const char* nome;
        const char* linhaRuim;
        const char* mensagem;
    };
    const Caso casos[] = {
        // The bad line is inserted as line 13 of the file and is named by it.
        {"record type outside the list", "00009|1|1|99|X",
         "linha 13: campo 1 (código do registro): tipo de registro (00009) não previsto, o leiaute tem: 00001, "
         "00002, 00003, 00004, 00005, 00006, 00007"},
        {"key that is already there", "00003|1|1|0102|Repetida", "linha 13 (AA0122NCM_POSICOES): "},
        {"record with fewer fields than its type", "00006|9|1", "linha 13: 3 campo(s), o leiaute pede 5"},
        {"number that is no number", "00007|9|1x|01022199|Outros", "linha 13: campo 3 (COD_ITEM): '1x' não é um número inteiro"},
    };
    const QString ncm = prog.file(QStringLiteral("NOVO_NCM_TABELAS_COMPLETO.TXT"));
    const QString inicio = QStringLiteral("ERRO rotina Tdmdbapl::PreencheTabelasNCM: arquivo ") +
                           Caminho(QStringLiteral("NOVO_NCM_TABELAS_COMPLETO.TXT")) + QStringLiteral(", ");
    // Read once, before any case overwrites the file; each case and the final recovery start from
    // these lines.
    const QStringList bom = LeCp1252(ncm);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList ruim = bom;
        // insert counts from 0, so index 12 makes the bad line the thirteenth, which is the number
        // the messages give. The twelve good lines before it are what the load has already taken
        // when it meets the bad one.
        ruim.insert(12, QString::fromUtf8(c.linhaRuim));
        EscreveCp1252(ncm, ruim);
        Abre();
        // The program opens: the other tables are filled, the tree is not.
        EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        // No request to end and no shown error: a bad content costs only its own tables. The MVA
        // and user counts below prove that the stages after the refused one still ran.
        EXPECT_EQ(encerramentos, 0);
        ASSERT_EQ(relatos.size(), 1) << relatos.join('\n').toStdString();
        EXPECT_TRUE(relatos.at(0).startsWith(inicio + QString::fromUtf8(c.mensagem))) << relatos.at(0).toStdString();
        EXPECT_TRUE(relatos.at(0).endsWith(
            QStringLiteral("\ntabelas NCM não preenchidas: serão preenchidas quando o arquivo for corrigido")));
        for (const char* t : {"AA0120NCM_SECOES", "AA0121NCM_CAPITULOS", "AA0122NCM_POSICOES", "AA0123NCM_SUBPOSIC_5"})
            EXPECT_EQ(Conta(t), 0) << t;
        EXPECT_EQ(Conta("AA0144MVA_SUBITENS"), 2);
        EXPECT_EQ(Conta("AA002_CADUSUARIOS"), 3);
        // The tree stays empty after each refusal, so the next case can provoke the load again
        // without deleting anything. Only the close is needed.
        m->FechaBancoDeDados();
    }
    // A file of many bad lines names the first five and counts the rest; a
    // file of another kind is said in one line; a file that cannot be read
    // (a folder in its place) is said.
    QStringList muitas = bom;
    for (int i = 0; i < 7; ++i) muitas.insert(12, QStringLiteral("00009|1|1|99|X"));
    // Each entry carries the action that puts its content in place, run inside the loop just
    // before the opening. The folder must stay last: once a folder has the file's name, the
    // writing helpers could no longer open that path.
    const struct {
        const char* nome;
        std::function<void()> escreve;
        QString dito;
    } arquivos[] = {
        {"seven bad lines", [&] { EscreveCp1252(ncm, muitas); },
         QStringLiteral("\n... e mais 2 linha(s) recusada(s)\ntabelas NCM")},
        {"PNG", [&] { EscreveBytes(ncm, kPng); },
         QStringLiteral("o arquivo não é do tipo esperado: as 4 linhas lidas foram recusadas")},
        {"a folder in its place",
         [&] {
             QFile::remove(ncm);
             QDir().mkpath(ncm);
         },
         QStringLiteral(" não pode ser lido")},
    };
    for (const auto& a : arquivos) {
        SCOPED_TRACE(a.nome);
        a.escreve();
        Abre();
        EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        EXPECT_EQ(encerramentos, 0);
        ASSERT_EQ(relatos.size(), 1) << relatos.join('\n').toStdString();
        EXPECT_TRUE(relatos.at(0).contains(a.dito)) << relatos.at(0).toStdString();
        // The first refused line follows the path on the same line of the report, after a comma,
        // and the other four named ones each begin a new line. Five named lines therefore give
        // four matches of "\nlinha ". For the other two cases the whole reason fits on one line,
        // so 0.
        EXPECT_EQ(relatos.at(0).count(QStringLiteral("\nlinha ")), a.nome == std::string("seven bad lines") ? 4 : 0)
            << relatos.at(0).toStdString();
        EXPECT_EQ(Conta("AA0120NCM_SECOES"), 0);
        m->FechaBancoDeDados();
    }
    // rmdir removes only an empty folder, so this also shows that the opening put nothing in it.
    // It has to succeed before the good file can be written under the same name.
    ASSERT_TRUE(QDir().rmdir(ncm));

    EscreveCp1252(ncm, bom);
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join('\n').toStdString();
    EXPECT_EQ(Conta("AA0122NCM_POSICOES"), 4);
    EXPECT_EQ(Conta("AA0125NCM_SUBITENS"), 4);

    // The same file written in UTF-8: its texts are stored in their own
    // letters, and the opening says how it was read.
    for (const char* t : {"AA0125NCM_SUBITENS", "AA0124NCM_ITENS", "AA0123NCM_SUBPOSIC_6", "AA0123NCM_SUBPOSIC_5",
                          "AA0122NCM_POSICOES", "AA0121NCM_CAPITULOS", "AA0120NCM_SECOES"})
        Executa(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    m->FechaBancoDeDados();
    // join sets the line end between lines only, so the one after the last line is added by hand;
    // without it the opening would have a second remark to make, about an unfinished last line.
    EscreveBytes(ncm, bom.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    aguarde.clear();
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join('\n').toStdString();
    EXPECT_EQ(Linhas("SELECT CODIGO, COD_SECAO, COD_NCM, DESCRICAO FROM AA0121NCM_CAPITULOS WHERE CODIGO = 3"),
              QStringList{QStringLiteral("3|2|09|Café, chá, mate e especiarias")});
    // The remark on the encoding comes through the wait window and not as a report, because the
    // file was accepted. Exactly one is expected, however many lines hold accented letters.
    const QStringList ditos = aguarde.filter(QStringLiteral("Preenche Tabelas Sistema NCM: arquivo "));
    ASSERT_EQ(ditos.size(), 1) << aguarde.join('\n').toStdString();
    EXPECT_TRUE(ditos.at(0).contains(QStringLiteral("o arquivo está codificado em UTF-8"))) << ditos.at(0).toStdString();
}

// Mirrors the NCM test for the second stage, adding that generators are not moved by a load that
// fails.
TEST_F(PreencheTabelasTest, MvaLoadThatFailsHalfWayLeavesTheTablesEmptyAndItsGeneratorsAlone) {
    struct Caso {
        const char* nome;
        const char* linhaRuim;
        const char* mensagem;
    };
    // The second case has five fields because the separator after the last one is absent. In this
    // layout an empty last field still needs its bar: "0007|3|1|0300400|Sem controle|" would count
    // six.
    const Caso casos[] = {
        {"date that does not exist", "0001|2|2|01/01/2015|31/02/2015|DATA IMPOSSÍVEL",
         "linha 9: campo 5 (DATA_FIM): '31/02/2015' não é uma data dd/mm/aaaa"},
        {"CEST record without its last separator", "0007|3|1|0300400|Sem controle",
         "linha 9: 5 campo(s), o leiaute pede 6"},
        {"record type outside the list", "0009|1|1",
         "linha 9: campo 1 (TIPO): tipo de registro (0009) não previsto, o leiaute tem: 0001, 0002, 0003, 0004, 0005, "
         "0006, 0007, 0008"},
    };
    const QString mva = prog.file(QStringLiteral("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT"));
    const QString inicio = QStringLiteral("ERRO rotina Tdmdbapl::PreencheTabelasMva: arquivo ") +
                           Caminho(QStringLiteral("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT")) + QStringLiteral(", ");
    const QStringList bom = LeCp1252(mva);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList ruim = bom;
        // Index 8 makes the bad line number 9, with eight good records before it.
        ruim.insert(8, QString::fromUtf8(c.linhaRuim));
        EscreveCp1252(mva, ruim);
        Abre();
        EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        EXPECT_EQ(encerramentos, 0);
        ASSERT_EQ(relatos.size(), 1) << relatos.join('\n').toStdString();
        EXPECT_TRUE(relatos.at(0).startsWith(inicio + QString::fromUtf8(c.mensagem))) << relatos.at(0).toStdString();
        EXPECT_TRUE(relatos.at(0).endsWith(
            QStringLiteral("\ntabelas MVA não preenchidas: serão preenchidas quando o arquivo for corrigido")));
        for (const char* t : {"AA0140MVA_VIGENCIA", "AA0141MVA_GR", "AA0144MVA_SUBITENS", "AA0146MVA_IT_CEST"})
            EXPECT_EQ(Conta(t), 0) << t;
        // Still at 0, where the fresh database had it. Raising a generator for rows that were then
        // thrown away would leave a gap in the keys of the next load.
        EXPECT_EQ(Generator("AA0144MVA_SUBITENS"), 0);
        // The NCM tree loaded before stays, and the tables after are filled.
        EXPECT_EQ(Conta("AA0125NCM_SUBITENS"), 4);
        EXPECT_EQ(Conta("AA002_CADUSUARIOS"), 3);
        m->FechaBancoDeDados();
    }

    EscreveCp1252(mva, bom);
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join('\n').toStdString();
    EXPECT_EQ(Conta("AA0144MVA_SUBITENS"), 2);
    EXPECT_EQ(Generator("AA0144MVA_SUBITENS"), 2);
}

TEST_F(PreencheTabelasTest, DocumentTreeThatFailsHalfWayIsWrittenWholeAtTheNextOpen) {
    // The fifth subgroup the fill writes is refused.
    Abre();
    ASSERT_TRUE(erros.isEmpty());
    // Rows go from the items up to the groups, so none is deleted while others still point at it.
    Executa("DELETE FROM AA_INTIMA_DOC03_ITEM");
    Executa("DELETE FROM AA_INTIMA_DOC02_SUBGR");
    Executa("DELETE FROM AA_INTIMA_DOC01_GRUPO");
    // Copied before the close, because the failure is set up and taken away outside the module's
    // own opening and needs to know which database to reach.
    const fb::ConnectParams p = m->db.params();
    m->FechaBancoDeDados();
    falhainjetada::FalhaNaLinha(p, QStringLiteral("AA_INTIMA_DOC02_SUBGR"), 5);

    Abre();
    ASSERT_EQ(erros.size(), 1);
    // Each routine puts its own name before the message it passes on, so the text lists the path
    // from the group routine through the subgroup one to the command that was refused.
    EXPECT_TRUE(
        erros.at(0).contains(QStringLiteral("ERRO ROTINA PreencheCadAaDocGrupo\n ERRO ROTINA "
                                            "PreencheCadAaDocSubGrupo\n ERRO ROTINA Tdmdbapl::EnviaComandoDb: ")))
        << erros.at(0).toStdString();
    // Groups had been written before the fifth subgroup was refused, and they are gone too. The
    // three tables form one unit: if groups stayed behind, the next opening would take the tree as
    // filled and never complete it.
    EXPECT_EQ(Conta("AA_INTIMA_DOC01_GRUPO"), 0);
    EXPECT_EQ(Conta("AA_INTIMA_DOC02_SUBGR"), 0);
    EXPECT_EQ(Conta("AA_INTIMA_DOC03_ITEM"), 0);
    m->FechaBancoDeDados();
    falhainjetada::RetiraFalhas(p);

    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Conta("AA_INTIMA_DOC01_GRUPO"), 4);
    EXPECT_EQ(Conta("AA_INTIMA_DOC02_SUBGR"), 11);
    EXPECT_EQ(Conta("AA_INTIMA_DOC03_ITEM"), 41);
    // Every link points at a row written by the same run.
    EXPECT_EQ(
        Valor("SELECT COUNT(*) FROM AA_INTIMA_DOC03_ITEM I WHERE NOT EXISTS (SELECT 1 FROM AA_INTIMA_DOC02_SUBGR S "
              "WHERE S.CODIGO = I.CODIGO_SUBGRUPO)"),
        "0");
}

// ------------------------------------------------------------ fill files

TEST_F(PreencheTabelasTest, FillFilesTakeThePlaceOfTheBuiltInRows) {
    // The apostrophe checks that a text holding a quote reaches the table whole, and the bare "\n"
    // that these files need no CR before it.
    EscreveCp1252(prog.file("PreencheTabelas/TabProcCateg.txt"),
                  {QStringLiteral("Processo d'Água"), QStringLiteral("Regime Especial")}, QStringLiteral("\n"));
    EscreveCp1252(prog.file("PreencheTabelas/TabProcTipo.txt"), {});
    // The second line has its separator but nothing after it. The flag is stored as an empty text,
    // seen below as "ARQUIVADO|", and not as NULL.
    EscreveCp1252(prog.file("PreencheTabelas/TabParecerTipo.txt"),
                  {QStringLiteral("DEFERIDO EM PARTE||N"), QStringLiteral("ARQUIVADO||")});
    EscreveCp1252(prog.file("PreencheTabelas/TabServidor.txt"),
                  {QStringLiteral("JOSÉ D'ÁVILA||Auditor Fiscal"), QStringLiteral("MARIA SOUZA||Agente Fiscal")});
    Abre();
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Linhas("SELECT DESCRICAO FROM VIST_PROC_CATEG ORDER BY CODIGO"),
              (QStringList{QStringLiteral("Processo d'Água"), "Regime Especial"}));
    // A file without lines gives the built-in rows.
    EXPECT_EQ(Conta("VIST_PROC_TIPOS"), 3);
    EXPECT_EQ(Linhas("SELECT DESCRICAO, DEFERE FROM VIST_PARECER_TIPO ORDER BY CODIGO"),
              (QStringList{"DEFERIDO EM PARTE|N", "ARQUIVADO|"}));
    // The file gives only name and post; the registrations 1 and 2 come from the order of its
    // lines.
    EXPECT_EQ(Linhas("SELECT CADASTRO, NOME, CARGO FROM VIST_SERVIDOR ORDER BY CADASTRO"),
              (QStringList{QStringLiteral("1|JOSÉ D'ÁVILA|Auditor Fiscal"), "2|MARIA SOUZA|Agente Fiscal"}));
}

TEST_F(PreencheTabelasTest, RequiredDocumentItemsFileMissingOrBroken) {
    const QString doc = prog.file(QStringLiteral("DocExigItens.txt"));
    QFile::remove(doc);
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // The absence of this file is milder than that of the NCM or MVA file: one dialog, no error,
    // no report, and the remaining tables are filled. Its own table stays empty, so the next
    // opening looks for the file again.
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("arquivo ") + Caminho("DocExigItens.txt") +
                                              QStringLiteral(" não encontrado para preencher os dados")});
    EXPECT_EQ(Conta("AA0101_DOC_EXIG_IT"), 0);
    // The rest of the fill went on.
    EXPECT_EQ(Conta("AA002_CADUSUARIOS"), 3);
    m->FechaBancoDeDados();

    // An empty line half-way: nothing of the file stays, the line is named
    // and the program opens.
    EscreveCp1252(doc, {QStringLiteral("1;Livro Caixa"), QString(), QStringLiteral("2;Extratos")});
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(encerramentos, 0);
    ASSERT_EQ(relatos.size(), 1);
    // The good first line is discarded with the rest, so a mended file is later read from its
    // start without doubling "Livro Caixa". The number is the line's place in the file, blank line
    // included.
    EXPECT_EQ(relatos.at(0), QStringLiteral("ERRO ROTINA Tdmdbapl::PreencheTabelas: AA0101_DOC_EXIG_IT - arquivo ") +
                                 Caminho("DocExigItens.txt") +
                                 QStringLiteral(", linha 2: linha vazia\ntabela AA0101_DOC_EXIG_IT não preenchida: "
                                                "será preenchida quando o arquivo for corrigido"));
    EXPECT_EQ(Conta("AA0101_DOC_EXIG_IT"), 0);
    EXPECT_EQ(Conta("AA002_CADUSUARIOS"), 3);
    m->FechaBancoDeDados();

    // A trailing ';' makes no field.
    EscreveCp1252(doc, {QStringLiteral("1;Livro Caixa"), QStringLiteral("2;Extratos;")});
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join('\n').toStdString();
    // "2;Extratos;" gives the same row as it would without the closing separator.
    EXPECT_EQ(Linhas("SELECT CODIGO_GR, DESCRICAO FROM AA0101_DOC_EXIG_IT ORDER BY CODIGO"),
              (QStringList{"1|Livro Caixa", "2|Extratos"}));
}

// ---------------------------------------------------- emptied tables

TEST_F(PreencheTabelasTest, EmptiedTablesAreFilledAgainAndTheOthersKeepTheirRows) {
    Abre();
    ASSERT_TRUE(erros.isEmpty());
    Executa("DELETE FROM VIST_PROC_TIPOS");
    Executa("DELETE FROM AA012_SN_FAIXAS");
    // Set above what the table needs on purpose. These tables are written with fixed codes and
    // their generator is then placed at the highest one, so 70 must come back to 59.
    // VIST_PROC_TIPOS behaves differently: its keys are drawn from the generator, which stood at
    // 3, giving 4, 5 and 6.
    Executa("SET GENERATOR GEN_AA012_SN_FAIXAS TO 70");
    // A row changed by hand in a table that is not empty; it would lose the new text if the fill
    // rewrote tables instead of only filling empty ones.
    Executa("UPDATE AA010_SN_VIGENCIAS SET DESCRICAO = 'ALTERADA' WHERE CODIGO = 1");
    QFile::remove(prog.file("PreencheTabelas/TabProcTipo.txt"));
    m->FechaBancoDeDados();

    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // Keys continue from the generator.
    EXPECT_EQ(Linhas("SELECT CODIGO FROM VIST_PROC_TIPOS ORDER BY CODIGO"), (QStringList{"4", "5", "6"}));
    EXPECT_EQ(Conta("AA012_SN_FAIXAS"), 59);
    EXPECT_EQ(Generator("AA012_SN_FAIXAS"), 59);
    EXPECT_EQ(Valor("SELECT DESCRICAO FROM AA010_SN_VIGENCIAS WHERE CODIGO = 1"), "ALTERADA");
}

// ------------------------------------------- Simples Nacional and documents

TEST_F(PreencheTabelasTest, SimplesNacionalRatesOfAPositionAreTheSameInBothPeriods) {
    Abre();
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // The seven rates of a position, ALIQ_SN first; it is the sum of the
    // six others (3: 27+31+95+23+275+233 = 684; 11: 46+46+138+33+394+338 =
    // 995; 20: 54+54+160+38+460+395 = 1161 ten-thousandths).
    const std::map<int, QStringList> porPosicao = {
        {3, {"0,0684", "0,0027", "0,0031", "0,0095", "0,0023", "0,0275", "0,0233"}},
        {11, {"0,0995", "0,0046", "0,0046", "0,0138", "0,0033", "0,0394", "0,0338"}},
        {20, {"0,1161", "0,0054", "0,0054", "0,016", "0,0038", "0,046", "0,0395"}},
    };
    // The order matches that of the values in each list above, which is also the order of the
    // codes within a band.
    const QStringList nomes{"ALIQ_SN", "ALIQ_IRPJ", "ALIQ_CSLL", "ALIQ_COFINS", "ALIQ_PISPASEP", "ALIQ_CPP", "ALIQ_ICMS"};
    const struct {
        // A position is the band's place in its own ladder, so band 23 is position 3 of the second
        // one. The first code is 7 * (band - 1) + 1, plus 7 from band 20 on and 7 more from band
        // 25 on, for the unused codes. Band 23: 155 + 7 = 162. Band 40: 274 + 14 = 288.
        int faixa, posicao, primeiroCodigo;
    } casos[] = {{3, 3, 15}, {23, 3, 162}, {11, 11, 71}, {31, 11, 225}, {20, 20, 141}, {40, 20, 288}};
    for (const auto& c : casos) {
        QStringList esperado;
        // Seven consecutive codes are expected, so a gap inside a band or two rates exchanged
        // would both show. Values carry no closing zeros, hence "0,016" and "0,046".
        for (int k = 0; k < 7; ++k)
            esperado << QString::number(c.primeiroCodigo + k) + QLatin1Char('|') + nomes.at(k) + QLatin1Char('|') +
                            porPosicao.at(c.posicao).at(k);
        EXPECT_EQ(Linhas(QStringLiteral("SELECT CODIGO, DESCRICAO, ALIQUOTA FROM AA013_SN_ALIQUOTAS WHERE COD_FAIXA = %1 "
                                        "ORDER BY CODIGO")
                             .arg(c.faixa)),
                  esperado)
            << "band " << c.faixa;
    }
    // The ANEXO II bands have no rates.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AA013_SN_ALIQUOTAS WHERE COD_FAIXA > 40"), "0");
}

TEST_F(PreencheTabelasTest, ATableHoldingOneRowIsLeftAlone) {
    Abre();
    ASSERT_TRUE(erros.isEmpty());
    // Whether a table is filled depends on it holding any row at all, not on its rows being
    // complete. One row left over is enough for the fill to pass it by, even when the other nine
    // are gone.
    Executa("DELETE FROM AA011_SN_VIGTABELAS WHERE CODIGO <> 3");
    Executa("DELETE FROM AA013_SN_ALIQUOTAS WHERE CODIGO <> 294");
    // A group alone keeps the whole tree from being written.
    Executa("DELETE FROM AA_INTIMA_DOC03_ITEM");
    Executa("DELETE FROM AA_INTIMA_DOC02_SUBGR");
    // Items and subgroups are empty here and still stay so, because the decision for the whole
    // tree is taken at the groups. Filling the lower tables alone would need parents that are no
    // longer there.
    Executa("DELETE FROM AA_INTIMA_DOC01_GRUPO WHERE CODIGO <> 2");
    m->FechaBancoDeDados();

    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AA011_SN_VIGTABELAS"), QStringList{"3"});
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AA013_SN_ALIQUOTAS"), QStringList{"294"});
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AA_INTIMA_DOC01_GRUPO"), QStringList{"2"});
    EXPECT_EQ(Conta("AA_INTIMA_DOC02_SUBGR"), 0);
    EXPECT_EQ(Conta("AA_INTIMA_DOC03_ITEM"), 0);
}

TEST_F(PreencheTabelasTest, ASimplesNacionalTableFailingHalfWayIsLeftEmptyAndFilledAtTheNextOpen) {
    Abre();
    ASSERT_TRUE(erros.isEmpty());
    // linhas and generator differ in the last entry alone, 280 against 294, for the codes left
    // unused among the rates. The refused row is placed after the first one in each case, so there
    // is something already written to take back.
    const struct {
        const char* tabela;
        const char* recusa;  // the row the table is made to refuse
        int linhas;
        int generator;
    } casos[] = {
        {"AA010_SN_VIGENCIAS", "CODIGO <> 2", 2, 2},
        {"AA011_SN_VIGTABELAS", "CODIGO <> 7", 10, 10},
        {"AA012_SN_FAIXAS", "CODIGO <> 41", 59, 59},
        {"AA013_SN_ALIQUOTAS", "CODIGO <> 150", 280, 294},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        const QString tabela = QLatin1String(c.tabela);
        Executa(QStringLiteral("DELETE FROM ") + tabela);
        // Put at 0 so that a generator moved by the failing run can be told from one left as it
        // was.
        Executa(QStringLiteral("SET GENERATOR GEN_") + tabela + QStringLiteral(" TO 0"));
        // The check constraint makes the database itself turn down one chosen row. Its name is
        // looked for in the error afterwards, which proves that the opening stopped for this
        // reason and not for another.
        Executa(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT CK_RECUSA_TESTE CHECK (%2)")
                    .arg(tabela, QLatin1String(c.recusa)));
        m->FechaBancoDeDados();
        Abre();
        // A refusal by the database is fatal, unlike a bad line in a file: the error is shown and
        // the end of the program requested. The built-in rows are not something a user could mend.
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros.at(0).contains(QStringLiteral("CK_RECUSA_TESTE"))) << erros.at(0).toStdString();
        EXPECT_EQ(encerramentos, 1);
        EXPECT_EQ(Conta(tabela), 0);
        EXPECT_EQ(Generator(tabela), 0);

        // Runs on the connection left by the failed opening. The constraint must go before the
        // next case, since the same name is used again for the next table.
        Executa(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT CK_RECUSA_TESTE").arg(tabela));
        m->FechaBancoDeDados();
        Abre();
        EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        EXPECT_EQ(Conta(tabela), c.linhas);
        EXPECT_EQ(Generator(tabela), c.generator);
    }
}

TEST_F(PreencheTabelasTest, DocumentTreeKeysContinueFromRaisedGenerators) {
    Abre();
    ASSERT_TRUE(erros.isEmpty());
    Executa("DELETE FROM AA_INTIMA_DOC03_ITEM");
    Executa("DELETE FROM AA_INTIMA_DOC02_SUBGR");
    Executa("DELETE FROM AA_INTIMA_DOC01_GRUPO");
    // Different starting points for the three levels, so a link that took its number from the
    // wrong level would not match by chance.
    Executa("SET GENERATOR GEN_AA_INTIMA_DOC01_GRUPO TO 10");
    Executa("SET GENERATOR GEN_AA_INTIMA_DOC02_SUBGR TO 20");
    Executa("SET GENERATOR GEN_AA_INTIMA_DOC03_ITEM TO 100");
    m->FechaBancoDeDados();

    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AA_INTIMA_DOC01_GRUPO ORDER BY CODIGO"), (QStringList{"11", "12", "13", "14"}));
    // Eleven subgroups from 20 give 21 to 31, and 41 items from 100 give 101 to 141: keys run on
    // from the generators without a gap.
    EXPECT_EQ(Linhas("SELECT MIN(CODIGO), MAX(CODIGO), COUNT(*) FROM AA_INTIMA_DOC02_SUBGR"), QStringList{"21|31|11"});
    EXPECT_EQ(Linhas("SELECT MIN(CODIGO), MAX(CODIGO), COUNT(*) FROM AA_INTIMA_DOC03_ITEM"), QStringList{"101|141|41"});
    // The sixth subgroup belongs to the second group and has no item.
    EXPECT_EQ(Linhas("SELECT S.CODIGO, S.CODIGO_GRUPO, S.DESCRICAO, COUNT(I.CODIGO) FROM AA_INTIMA_DOC02_SUBGR S LEFT JOIN "
                     "AA_INTIMA_DOC03_ITEM I ON I.CODIGO_SUBGRUPO = S.CODIGO WHERE S.CODIGO = 26 GROUP BY 1, 2, 3"),
              QStringList{"26|12|DOCUMENTOS DIVERSOS|0"});
    // The first and the last item, each followed to its group. 101 hangs on subgroup 21 of group
    // 11, and 141 on subgroup 31 of group 14, so the links use the keys just drawn and not the
    // places 1, 2, 3 in the built-in lists.
    EXPECT_EQ(Linhas("SELECT I.CODIGO, I.CODIGO_SUBGRUPO, S.CODIGO_GRUPO FROM AA_INTIMA_DOC03_ITEM I JOIN "
                     "AA_INTIMA_DOC02_SUBGR S ON S.CODIGO = I.CODIGO_SUBGRUPO WHERE I.CODIGO IN (101, 141) ORDER BY 1"),
              (QStringList{"101|21|11", "141|31|14"}));
    // The mark after "XML" is the acute accent, byte 0xB4 of the code page.
    EXPECT_EQ(Linhas("SELECT DESCRICAO, ASCII_VAL(SUBSTRING(DESCRICAO FROM 13 FOR 1)) FROM AA_INTIMA_DOC03_ITEM WHERE "
                     "CODIGO = 121"),
              QStringList{QStringLiteral("Arquivos XML´s das NF-e de Entradas|180")});
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AA_INTIMA_DOC02_SUBGR S WHERE NOT EXISTS (SELECT 1 FROM AA_INTIMA_DOC01_GRUPO G "
                    "WHERE G.CODIGO = S.CODIGO_GRUPO)"),
              "0");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM AA_INTIMA_DOC03_ITEM I WHERE NOT EXISTS (SELECT 1 FROM AA_INTIMA_DOC02_SUBGR S "
                    "WHERE S.CODIGO = I.CODIGO_SUBGRUPO)"),
              "0");
}

// ---------------------------------------------------- planned reports

TEST_F(PreencheTabelasTest, PlannedReportsAreAddedOnlyWhereTheUserLacksThem) {
    Abre();
    ASSERT_TRUE(erros.isEmpty());
    EXPECT_TRUE(m->ExisteRelotPreviPrefixo("1", "2"));
    EXPECT_FALSE(m->ExisteRelotPreviPrefixo("1", "3"));
    // Both reports are already there for this user, so the count stays at 6. Calling it again is
    // harmless by design of the check on the prefix.
    m->InsereRelatoriosPrevistos("1");
    EXPECT_EQ(Conta("AA004_01USUAR_ASSPAD"), 6);

    g_catalogo.push_back({QStringLiteral("3"), 3, QStringLiteral("(3) CAIXA - Pagamentos")});
    // Only the user asked for gets the new report: one row, with key 7 after the six of the
    // opening. Users 2 and 3 would get theirs from calls of their own.
    m->InsereRelatoriosPrevistos("1");
    EXPECT_EQ(Linhas("SELECT CODIGO, CODUSUARIO, PREFIXO FROM AA004_01USUAR_ASSPAD WHERE PREFIXO = '3'"),
              QStringList{"7|1|3"});

    try {
        // A try block is used because the text of the error is checked too, which EXPECT_THROW
        // does not give. FAIL returns from the test and throws nothing here, so the catch below
        // cannot swallow it.
        m->InsereRelatorioPrevisto("1", "99");
        FAIL() << "an unknown report was accepted";
    } catch (const Rotinasgerais::Erro& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("ERRO ROTINA Tdmdbapl::InsereRelatorioPrevisto( AnsiString, AnsiString ): "
                                 "PrefixoRelat (99) não localizado"));
    }
    // The user code must be a number; anything else raises an error instead of being answered with
    // false.
    EXPECT_THROW(m->ExisteRelotPreviPrefixo("1 OR 1=1", "1"), Rotinasgerais::Erro);
}

// ------------------------------------------------- generator operations

TEST_F(PreencheTabelasTest, GeneratorGroupsStandAtTheirTablesHighestKey) {
    Abre();
    ASSERT_TRUE(erros.isEmpty());
    // One generator is put below its table's highest key and one above it, since a routine that
    // only raised values would pass the first and miss the second.
    Executa("SET GENERATOR GEN_AA0124NCM_ITENS TO 0");
    Executa("SET GENERATOR GEN_AA0146MVA_IT_CEST TO 50");
    m->AcertaGeneratorsNcm();
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("operação bem sucedida")});
    m->AcertaGeneratorsMva();
    EXPECT_EQ(Generator("AA0124NCM_ITENS"), 4);
    EXPECT_EQ(Generator("AA0146MVA_IT_CEST"), 2);
    // After the adjustment to 2, the next key handed out is 3, so the generator holds the last key
    // used and not the next one.
    EXPECT_EQ(m->ProximoCodigo("AA0146MVA_IT_CEST"), 3);
}

// ------------------------------------------------- seed file numbers

// The register files' lines under every line end, decoded from cp1252.
TEST(LeLinhasArquivo, EveryLineEndEndsOneLine) {
    testsupport::TempFolder pasta;
    // CR LF, CR alone and LF alone each end a line. In the third case "\r\r\n" is a CR followed by
    // a CR LF: the first closes the line of "Ç", byte 0xC7 in the code page, and the second closes
    // an empty one, which is kept so that line numbers stay true. "3|C" counts as a line without
    // any end.
    const std::pair<QByteArray, QStringList> casos[] = {
        {"1|A\r\n2|B\r\n", {"1|A", "2|B"}},
        {"1|A\r2|B\r", {"1|A", "2|B"}},
        {"1|A\n2|\xC7\r\r\n3|C", {"1|A", QStringLiteral("2|Ç"), "", "3|C"}},
    };
    for (const auto& [bytes, esperadas] : casos) {
        const QString caminho = pasta.file(QStringLiteral("linhas.txt"));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // Closed before it is read back through its name; until then the bytes may still be in the
        // buffer of this object.
        f.close();
        EXPECT_EQ(LeCp1252(caminho), esperadas) << bytes.toStdString();
    }
}

// The last field of a line without its end is taken only when its form
// shows it whole: a number with every decimal place of its column, a date
// of dd/mm/yyyy. A whole number, or a floating one, has no form that tells.
TEST(ArquivoPreenche, ALastFieldIsWholeOnlyWhenItsFormShowsIt) {
    // A number passes when the digits after its separator are as many as the column's places.
    // "58,470" for four places may have lost a digit, so it fails. With a scale of 0 nothing can
    // tell a whole 12 from a cut 120, and the answer is false. ",4700" fails for want of a digit
    // before the separator.
    const struct {
        const char* campo;
        int escala;
        bool inteiro;
    } numeros[] = {
        {"58,4700", 4, true}, {"58.4700", 4, true}, {"-1.234,5000", 4, true}, {"58,470", 4, false},
        {"58,4", 4, false},   {"58", 4, false},     {"58,47", 2, true},       {"58,47", 0, false},
        {"12", 0, false},     {"", 4, false},       {",4700", 4, false},
    };
    for (const auto& n : numeros)
        EXPECT_EQ(NumeroInteiroNaForma(QString::fromLatin1(n.campo), n.escala), n.inteiro) << n.campo << " " << n.escala;
    // The form asks for two digits, two digits and four. "1/1/2020" is a readable date but does
    // not have that form, so it is not taken as whole.
    const std::pair<const char*, bool> datas[] = {
        {"31/12/2020", true}, {"31/12/202", false}, {"31/12/", false}, {"1/1/2020", false}, {"", false}};
    for (const auto& [campo, inteira] : datas) EXPECT_EQ(DataInteiraNaForma(QString::fromLatin1(campo)), inteira) << campo;
}

// The columns as the fill measures them, read from the catalogue: texts by
// their width, numbers by their places (a floating one has none that
// tells), dates and timestamps as dates; any other column is none of them.
TEST_F(PreencheTabelasTest, TheFillTakesEachColumnsKindAndSizeFromTheCatalogue) {
    Abre();
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    Executa(QStringLiteral("CREATE TABLE T_FORMAS (NOME VARCHAR(10), SIGLA CHAR(2), TAXA NUMERIC(8,4), QTDE INTEGER, "
                           "FATOR DOUBLE PRECISION, DIA DATE, MOMENTO TIMESTAMP, HORA TIME, NOTA BLOB SUB_TYPE TEXT)"));
    // The new table is made over one connection and measured over the next, so its columns are
    // read from the stored catalogue.
    m->FechaBancoDeDados();
    Abre();
    const ColunasPreenche c(m->db, QStringLiteral("T_FORMAS"));
    // -1 means that the column is not of that kind, so a TIME or a text BLOB gives -1 for both
    // sizes and is no date. INTEGER and DOUBLE PRECISION both give a scale of 0. A name in small
    // letters finds its column, and a name the table does not have answers like a column of no
    // known kind instead of failing.
    const struct {
        const char* coluna;
        int largura;
        int escala;
        bool data;
    } casos[] = {
        {"NOME", 10, -1, false}, {"SIGLA", 2, -1, false}, {"TAXA", -1, 4, false},   {"QTDE", -1, 0, false},
        {"FATOR", -1, 0, false}, {"DIA", -1, -1, true},   {"MOMENTO", -1, -1, true}, {"HORA", -1, -1, false},
        {"NOTA", -1, -1, false}, {"nome", 10, -1, false}, {"FALTA", -1, -1, false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.coluna);
        const QString coluna = QString::fromLatin1(k.coluna);
        EXPECT_EQ(c.Largura(coluna), k.largura);
        EXPECT_EQ(c.Escala(coluna), k.escala);
        EXPECT_EQ(c.EhData(coluna), k.data);
    }
    // Ten characters fill VARCHAR(10) and give an empty answer, which means that the text fits;
    // the eleventh brings the message with the limit.
    EXPECT_EQ(c.TextoNaoCabe(QStringLiteral("NOME"), QString(10, QLatin1Char('x'))), QString());
    EXPECT_TRUE(c.TextoNaoCabe(QStringLiteral("NOME"), QString(11, QLatin1Char('x'))).contains(QStringLiteral("guarda até 10")));
}

TEST(NumeroArquivoFirebird, ReadsNumbersWithEitherDecimalSeparator) {
    // The result is text ready to stand in an SQL statement, so an empty or blank field becomes
    // the word NULL. A point is taken for thousands only when a comma follows it: "1.234,5" is
    // 1234.5, while "40.00" alone is 40.
    const struct {
        const char* campo;
        const char* sql;
    } casos[] = {{"40,00", "40.00"}, {"40.00", "40.00"}, {"40,5", "40.5"}, {"1.234,5", "1234.5"}, {" 7 ", "7"},
                 {"-3,25", "-3.25"}, {"", "NULL"},       {"   ", "NULL"},  {"+12", "12"}};
    for (const auto& c : casos)
        EXPECT_EQ(PreencheTabelasApl::NumeroArquivoFirebird(QString::fromLatin1(c.campo)), QString::fromLatin1(c.sql))
            << c.campo;
    // Refused where the separators leave more than one reading, as in "1.2.3" or "1,2.5", and
    // where blanks or letters stand inside the number. Blanks around it are accepted, as " 7 "
    // shows.
    for (const char* ruim : {"abc", "1,2,3", "1.2.3", "1,2.5", "12a", "1 2", "- 5"})
        EXPECT_THROW(PreencheTabelasApl::NumeroArquivoFirebird(QString::fromLatin1(ruim)), Rotinasgerais::Erro) << ruim;
}

TEST_F(PreencheTabelasTest, DecimalPointInTheMvaFileIsADecimalPoint) {
    // Kept to the few record types it needs. The empty line between records is passed over here,
    // while the document items file is refused for one.
    EscreveCp1252(prog.file("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT"),
                  {QStringLiteral("0001|1||01/01/2020||VIGENCIA"), QStringLiteral("0005|1|1|Subitem|1|40.00"),
                   QStringLiteral("0005|2|1|Subitem||37,5"), QString(), QStringLiteral("0007|1|1|1709600|Café|"),
                   QStringLiteral("0008|1|1|12.5|||")});
    Abre();
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Linhas("SELECT CODIGO, ITEM_ANEXO1, MVA FROM AA0144MVA_SUBITENS ORDER BY CODIGO"),
              (QStringList{"1|1|40", "2|NULL|37,5"}));
    EXPECT_EQ(Linhas("SELECT NORDEM FROM AA0140MVA_VIGENCIA"), QStringList{"NULL"});
    // "12.5" comes back as 12,5 and the empty field next to it as NULL, so a rate not given is not
    // stored as zero.
    EXPECT_EQ(Linhas("SELECT COM_4_PERC, COM_7_PERC FROM AA0150MVA_SUBIT_REUSO"), QStringList{"12,5|NULL"});
}

// ------------------------------------------------- fill files read badly


TEST_F(PreencheTabelasTest, AFillFileReadBadlyLeavesItsTableForAMendedFileAndTheProgramOpens) {
    // The first opening builds everything from sound files. The cases below then empty and refill
    // a single table each, which keeps the other tables out of the way.
    Abre();
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QStringList linhas;  // the table's rows after the opening; none when the file is refused
        QString dito;        // what is said after the file's name; empty when nothing is
        bool recusado;       // said as a refusal (else as a line of the wait window)
    };
    // One entry for each small file, with the query that shows its table, a sound content and the
    // rows this gives. linhasBom is used only after a refusal, to prove that the table can still
    // be filled.
    struct Arquivo {
        const char* rel;
        const char* tabela;
        const char* consulta;
        QByteArray bom;
        QStringList linhasBom;
        std::vector<Caso> casos;
    };
    // Every case with a cut line is cut at its second line, so one text with a fixed number serves
    // them all.
    const QString semFim2 = QStringLiteral("linha 2: última linha sem fim de linha: o arquivo pode estar cortado");
    // A last line without its end that its form cannot tell whole: left out,
    // the lines before it stored.
    const QString deixada2 = QStringLiteral("linha 2: 1 campo(s), o leiaute pede 2\n") + semFim2 +
                             QStringLiteral("; a linha ficou de fora, as anteriores foram lidas");
    // Built-in rows are taken from the seed source itself, so the expectation follows if those
    // texts change. They appear in cases where a file has only empty lines or no bytes.
    const SementesTabelasApl::Servidor sede = SementesTabelasApl::ServidorSede();
    const QStringList servidorSede{sede.nome + QLatin1Char('|') + sede.cargo};
    QStringList parecerSementes;
    for (const SementesTabelasApl::ParecerTipo& t : SementesTabelasApl::ParecerTipos())
        parecerSementes << t.descricao + QLatin1Char('|') + t.defere;
    const Arquivo arquivos[] = {
        {"PreencheTabelas/TabServidor.txt",
         "VIST_SERVIDOR",
         "SELECT NOME, CARGO FROM VIST_SERVIDOR ORDER BY CADASTRO",
         "ANA||Auditora\r\nBETO||Agente\r\n",
         {"ANA|Auditora", "BETO|Agente"},
         {
             {"cut last line", "ANA||Auditora\r\nBETO||Agen", {"ANA|Auditora", "BETO|Agen"}, ": " + semFim2, false},
             {"NUL in a name", B("ANA||Auditora\r\nBE\0TO||Agente\r\n", 29), {}, ", linha 2: byte NUL na posição 3", true},
             {"only CRs", QByteArray(3000, '\r'), servidorSede, {}, false},
             {"LF CR", "ANA||Auditora\n\rBETO||Agente\n\r", {"ANA|Auditora", "BETO|Agente"}, {}, false},
             {"empty", "", servidorSede, {}, false},
             {"5 MB line", "ANA||Auditora\r\n" + kCincoMb + "||Agente\r\n", {},
              ", linha 2: campo 1 (NOME): texto de 5242880 caracteres, a coluna guarda até ", true},
             {"position too long", "ANA||Auditora\r\nBETO||" + QByteArray(31, 'C') + "\r\n", {},
              ", linha 2: campo 2 (CARGO): texto de 31 caracteres, a coluna guarda até 30", true},
             {"name of exactly its column's width", "ANA||Auditora\r\n" + QByteArray(130, 'N') + "||Agente\r\n",
              {"ANA|Auditora", QString(130, QLatin1Char('N')) + "|Agente"}, {}, false},
             {"name one past its column's width", "ANA||Auditora\r\n" + QByteArray(131, 'N') + "||Agente\r\n", {},
              ", linha 2: campo 1 (NOME): texto de 131 caracteres, a coluna guarda até 130", true},
             {"position of exactly its column's width", "ANA||" + QByteArray(30, 'C') + "\r\n",
              {"ANA|" + QString(30, QLatin1Char('C'))}, {}, false},
             {"a name without its post", "ANA||Auditora\r\nBETO\r\n", {"ANA|Auditora", "BETO|"}, {}, false},
             {"a bar alone in a name", "ANA|MARIA||Auditora\r\n", {"ANA|MARIA|Auditora"}, {}, false},
             {"a field more", "ANA||Auditora||Sede\r\n", {}, ", linha 1: 3 campos, o leiaute pede 2", true},
             {"a post without its name", "ANA||Auditora\r\n  ||Agente\r\n", {}, ", linha 2: campo 1 (NOME): vazio", true},
             {"UTF-8 but one line", "JOS\xC3\x89||Auditora\r\nCONCEI\xC7\xC3O||Agente\r\n",
              {QStringLiteral("JOSÉ|Auditora"), QStringLiteral("CONCEIÇÃO|Agente")}, ": " + text::AvisoLinhasUtf8(1),
              false},
             {"PNG", kPng, {}, ", linha 3: byte NUL na posição 1", true},
         }},
        {"PreencheTabelas/TabParecerTipo.txt",
         "VIST_PARECER_TIPO",
         "SELECT DESCRICAO, DEFERE FROM VIST_PARECER_TIPO ORDER BY CODIGO",
         "Deferido||S\r\nIndeferido||N\r\n",
         {"Deferido|S", "Indeferido|N"},
         {
             {"a line without the separator", "Deferido||S\r\nSEM SEPARADOR\r\n", {},
              ", linha 2: 1 campo(s), o leiaute pede 2", true},
             {"a flag by its first character", "Deferido||NAO\r\nIndeferido||Sim\r\n", {"Deferido|N", "Indeferido|S"}, {},
              false},
             {"an empty flag", "Arquivado||\r\n", {"Arquivado|"}, {}, false},
             {"cut last line after its first bar", "Deferido||S\r\nIndeferido|", {"Deferido|S"}, ": " + deixada2, false},
             {"cut last line inside its description", "Deferido||S\r\nIndefer", {"Deferido|S"}, ": " + deixada2, false},
             {"last line whole without its end", "Deferido||S\r\nIndeferido||N", {"Deferido|S", "Indeferido|N"},
              ": " + semFim2, false},
             {"NUL", B("Defe\0rido||S\r\n", 14), {}, ", linha 1: byte NUL na posição 5", true},
             {"only CRs", QByteArray(3000, '\r'), parecerSementes, {}, false},
             {"5 MB line", "Deferido||S\r\n" + kCincoMb + "||N\r\n", {},
              ", linha 2: campo 1 (DESCRICAO): texto de 5242880 caracteres, a coluna guarda até 200", true},
             {"UTF-8 but one line", "Concess\xC3\xA3o||S\r\nRevis\xE3o||N\r\n",
              {QStringLiteral("Concessão|S"), QStringLiteral("Revisão|N")}, ": " + text::AvisoLinhasUtf8(1), false},
             {"PNG", kPng, {}, ", linha 1: 1 campo(s), o leiaute pede 2", true},
         }},
        {"DocExigItens.txt",
         "AA0101_DOC_EXIG_IT",
         "SELECT CODIGO_GR, DESCRICAO FROM AA0101_DOC_EXIG_IT ORDER BY CODIGO",
         "1;Livro Caixa\r\n2;Extratos\r\n",
         {"1|Livro Caixa", "2|Extratos"},
         {
             {"cut last line inside the group", "1;Livro Caixa\r\n2", {"1|Livro Caixa"}, ": " + deixada2, false},
             {"cut last line inside the description", "1;Livro Caixa\r\n2;Extra", {"1|Livro Caixa", "2|Extra"},
              ": " + semFim2, false},
             {"NUL in a description", B("1;Livro\0 Caixa\r\n", 16), {}, ", linha 1: byte NUL na posição 8", true},
             {"only CRs", QByteArray(3000, '\r'), {}, ", linha 1: linha vazia", true},
             {"a blank line after the last", "1;Livro Caixa\r\n2;Extratos\r\n  \r\n", {}, ", linha 3: linha vazia", true},
             {"LF CR", "1;Livro Caixa\n\r2;Extratos\n\r", {"1|Livro Caixa", "2|Extratos"}, {}, false},
             {"empty", "", {}, " sem linhas: nenhum documento gravado", false},
             {"5 MB line", "1;" + kCincoMb + "\r\n", {},
              ", linha 1: campo 2 (DESCRICAO): texto de 5242880 caracteres, a coluna guarda até ", true},
             {"a group of letters", "1;Livro Caixa\r\nX;Extratos\r\n", {},
              ", linha 2: campo 1 (CODIGO_GR): 'X' não é um número inteiro", true},
             {"a group with decimals", "1,5;Livro Caixa\r\n", {},
              ", linha 1: campo 1 (CODIGO_GR): '1,5' não é um número inteiro", true},
             {"the fields after the description not read", "1;Livro;Caixa\r\n", {"1|Livro"}, {}, false},
             {"a group past what its column holds", "1;Livro Caixa\r\n99999999999;Extratos\r\n", {}, ", linha 2: ",
              true},
             {"an empty description", "1;Livro Caixa\r\n2; \r\n", {}, ", linha 2: campo 2 (DESCRICAO): vazio", true},
             {"UTF-8 but one line", "1;Balan\xC3\xA7o\r\n2;Notas de aquisi\xE7\xE3o\r\n",
              {QStringLiteral("1|Balanço"), QStringLiteral("2|Notas de aquisição")}, ": " + text::AvisoLinhasUtf8(1),
              false},
             {"PNG", kPng, {}, ", linha 1: 1 campo(s), o leiaute pede 2", true},
         }},
        {"PreencheTabelas/TabProcCateg.txt",
         "VIST_PROC_CATEG",
         "SELECT DESCRICAO FROM VIST_PROC_CATEG ORDER BY CODIGO",
         "Fiscal\r\nCadastral\r\n",
         {"Fiscal", "Cadastral"},
         {
             {"cut last line", "Fiscal\r\nCadas", {"Fiscal", "Cadas"}, ": " + semFim2, false},
             {"NUL", B("Fis\0cal\r\n", 9), {}, ": linha 1: byte NUL na posição 4", true},
             {"only CRs", QByteArray(3000, '\r'), SementesTabelasApl::ProcCategorias(), {}, false},
             {"LF CR", "Fiscal\n\rCadastral\n\r", {"Fiscal", "Cadastral"}, {}, false},
             {"5 MB line", kCincoMb, {}, ", linha 1: DESCRICAO com 5242880 caracteres, a coluna guarda até ", true},
             {"text of exactly its column's width", "Fiscal\r\n" + QByteArray(200, 'T') + "\r\n",
              {"Fiscal", QString(200, QLatin1Char('T'))}, {}, false},
             {"text one past its column's width", "Fiscal\r\n" + QByteArray(201, 'T') + "\r\n", {},
              ", linha 2: DESCRICAO com 201 caracteres, a coluna guarda até 200", true},
             {"PNG", kPng, {}, ": linha 3: byte NUL na posição 1", true},
         }},
    };
    for (const Arquivo& a : arquivos) {
        const QString tabela = QString::fromLatin1(a.tabela);
        const QString arquivo = QStringLiteral("arquivo ") + Caminho(QString::fromLatin1(a.rel));
        const QString recusa = QStringLiteral("ERRO ROTINA Tdmdbapl::PreencheTabelas: ") + tabela + QStringLiteral(" - ");
        const QString nota = QStringLiteral("Preenche ") + tabela + QStringLiteral(": ");
        for (const Caso& c : a.casos) {
            SCOPED_TRACE(std::string(a.rel) + ": " + c.nome);
            // Relies on the connection being open at the head of each round; the previous round
            // ends with an opening on either of its paths. Without the delete the table would hold
            // rows and the file would not be read at all.
            Executa(QStringLiteral("DELETE FROM ") + tabela);
            m->FechaBancoDeDados();
            EscreveBytes(prog.file(QString::fromLatin1(a.rel)), c.bytes);
            Abre();
            EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
            EXPECT_EQ(encerramentos, 0);
            EXPECT_EQ(Linhas(QString::fromLatin1(a.consulta)), c.linhas);
            // A report quotes a line's number, field and length, never its content in full, so a
            // line of 5 MB must not make a message of that size. Only its first 300 characters are
            // printed if this fails.
            for (const QString& r : relatos) EXPECT_LT(r.size(), 1000) << r.left(300).toStdString();
            // Filtering by the file's own path leaves out the lines about other tables. A remark
            // is expected only for a file that was accepted with something to say; a refusal goes
            // to the reports and leaves nothing here.
            EXPECT_EQ(aguarde.filter(arquivo),
                      c.dito.isEmpty() || c.recusado ? QStringList() : QStringList{nota + arquivo + c.dito});
            if (!c.recusado) {
                EXPECT_TRUE(relatos.isEmpty()) << relatos.join('\n').left(1000).toStdString();
                continue;
            }
            ASSERT_EQ(relatos.size(), 1) << relatos.join('\n').left(1000).toStdString();
            // Only the start and the end are compared, so the middle may hold more detail, such as
            // the column's limit where the case leaves it open.
            EXPECT_TRUE(relatos.at(0).startsWith(recusa + arquivo + c.dito)) << relatos.at(0).toStdString();
            EXPECT_TRUE(relatos.at(0).endsWith(QStringLiteral("tabela ") + tabela +
                                               QStringLiteral(" não preenchida: será preenchida quando o arquivo "
                                                              "for corrigido")))
                << relatos.at(0).toStdString();
            // The table left empty is filled by an opening with the file mended.
            m->FechaBancoDeDados();
            EscreveBytes(prog.file(QString::fromLatin1(a.rel)), a.bom);
            Abre();
            EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
            EXPECT_TRUE(relatos.isEmpty()) << relatos.join('\n').toStdString();
            EXPECT_EQ(Linhas(QString::fromLatin1(a.consulta)), a.linhasBom);
        }
    }
}

// A first install whose every seed and fill file is bad builds its
// database and opens: each file is named with its line, its tables stay
// empty, and the next opening with the files mended fills them.
TEST_F(PreencheTabelasTest, AFirstInstallWithEveryFileBadBuildsItsDatabaseAndOpens) {
    // With the copied database gone, the opening has to create it, so bad files meet tables that
    // have only just been made.
    ASSERT_TRUE(QFile::remove(banco));
    struct Arquivo {
        const char* rel;
        QByteArray bytes;
        const char* dito;  // after "arquivo <path>"
    };
    // Each file fails in its own way: a NUL, a foreign kind of file, a text too long, a letter
    // where a number belongs. Byte 0x89, the first of the PNG, is the per mille sign in the code
    // page, which is why the message quotes it before PNG.
    const Arquivo arquivos[] = {
        {"NOVO_NCM_TABELAS_COMPLETO.TXT", B("00001|1|SE\0CAO\r\n", 16), ", linha 1: byte NUL na posição 11"},
        {"PreencheTabelas/ANEXO_I_COMPLETO_2.TXT", kPng, ", linha 1: campo 1 (TIPO): tipo de registro (‰PNG) não previsto"},
        {"PreencheTabelas/TabServidor.txt", "ANA||" + QByteArray(31, 'C') + "\r\n",
         ", linha 1: campo 2 (CARGO): texto de 31 caracteres, a coluna guarda até 30"},
        {"PreencheTabelas/TabProcTipo.txt", QByteArray(300, 'T') + "\r\n",
         ", linha 1: DESCRICAO com 300 caracteres, a coluna guarda até 200"},
        {"PreencheTabelas/TabParecerTipo.txt", "Deferido||S\r\n" + kCincoMb + "||N\r\n",
         ", linha 2: campo 1 (DESCRICAO): texto de 5242880 caracteres"},
        {"DocExigItens.txt", "1;Livro Caixa\r\nX;Extratos", ", linha 2: campo 1 (CODIGO_GR): 'X' não é um número inteiro"},
    };
    // The files as the install had them (none: the file was not there).
    std::map<QString, QByteArray> bons;
    for (const Arquivo& a : arquivos) {
        // A file that cannot be opened gets no entry in bons. That is the case of TabServidor.txt,
        // which SetUp does not copy, and the absence of the entry later means that the file must
        // be removed.
        QFile f(prog.file(QString::fromLatin1(a.rel)));
        // leitura: a test's copy of the file, put back byte for byte
        if (f.open(QIODevice::ReadOnly)) bons[QString::fromLatin1(a.rel)] = f.readAll();
        f.close();
        EscreveBytes(prog.file(QString::fromLatin1(a.rel)), a.bytes);
    }
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(encerramentos, 0);
    EXPECT_TRUE(QFileInfo::exists(banco));
    ASSERT_TRUE(m->db.Connected());
    for (const Arquivo& a : arquivos) {
        SCOPED_TRACE(a.rel);
        const QString dito = QStringLiteral("arquivo ") + Caminho(QString::fromLatin1(a.rel)) + QString::fromUtf8(a.dito);
        // Each file must be named in exactly one report. Together with the total below, equal to
        // the number of files, this leaves no room for a second mention or for a report about
        // anything else.
        EXPECT_EQ(relatos.filter(dito).size(), 1) << relatos.join('\n').left(3000).toStdString();
    }
    EXPECT_EQ(relatos.size(), int(std::size(arquivos))) << relatos.join('\n').left(3000).toStdString();
    for (const char* t : {"AA0120NCM_SECOES", "AA0140MVA_VIGENCIA", "VIST_SERVIDOR", "VIST_PROC_TIPOS",
                          "VIST_PARECER_TIPO", "AA0101_DOC_EXIG_IT"})
        EXPECT_EQ(Conta(t), 0) << t;
    // The rest of the database is there, its users among it.
    EXPECT_EQ(Conta("AA002_CADUSUARIOS"), 3);
    // The categories' file was left sound, so its table is filled between others that were
    // refused.
    EXPECT_GT(Conta("VIST_PROC_CATEG"), 0);
    m->FechaBancoDeDados();

    for (const Arquivo& a : arquivos) {
        const QString rel = QString::fromLatin1(a.rel);
        if (bons.count(rel)) {
            EscreveBytes(prog.file(rel), bons[rel]);
        } else {
            // Removing it brings back the built-in servant, so the table is still expected to hold
            // a row at the end.
            ASSERT_TRUE(QFile::remove(prog.file(rel)));
        }
    }
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join('\n').toStdString();
    EXPECT_EQ(Conta("AA0125NCM_SUBITENS"), 4);
    EXPECT_EQ(Conta("AA0146MVA_IT_CEST"), 2);
    EXPECT_GT(Conta("VIST_PROC_TIPOS"), 0);
    EXPECT_GT(Conta("VIST_SERVIDOR"), 0);
    EXPECT_GT(Conta("VIST_PARECER_TIPO"), 0);
    EXPECT_GT(Conta("AA0101_DOC_EXIG_IT"), 0);
}

TEST_F(PreencheTabelasTest, AnMvaFileReadBadlyIsRefusedNamingItsLineAndStoresNothing) {
    const QString mva = prog.file(QStringLiteral("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT"));
    const QString caminho = Caminho(QStringLiteral("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT"));
    const QStringList bom = LeCp1252(mva);
    ASSERT_EQ(bom.size(), 14);
    ASSERT_TRUE(bom.at(10).endsWith(QStringLiteral("|58,47")));
    // Encodes in the code page and sets the given end after every line, the last included. Callers
    // that want an unfinished last line cut the end off afterwards or append the piece themselves.
    const auto junta = [](const QStringList& linhas, const char* fim) {
        QByteArray b;
        for (const QString& l : linhas) b += text::Cp1252::encode(l) + fim;
        return b;
    };
    // The file up to the second subitem, its MVA cut after "58,4".
    QByteArray cortadoNoNumero = junta(bom.mid(0, 10), "\r\n") + text::Cp1252::encode(bom.at(10));
    cortadoNoNumero.chop(1);
    QStringList comNul = bom;
    // The NUL takes the place of the blank between the two words. "0002|1|1|" has 9 characters and
    // "PRODUTOS" 8, so it stands at position 18, counted from 1 over the whole line and not within
    // the field.
    comNul[1] = QStringLiteral("0002|1|1|PRODUTOS") + QChar(0) + QStringLiteral("ALIMENTÍCIOS");
    const struct {
        const char* nome;
        QByteArray bytes;
        QString recusa;  // a part of the refusal
    } casos[] = {
        {"NUL in a description", junta(comNul, "\r\n"),
         QStringLiteral("arquivo ") + caminho + QStringLiteral(", linha 2: byte NUL na posição 18")},
        {"5 MB line", junta(bom.mid(0, 1), "\r\n") + "0002|1|1|" + kCincoMb + "\r\n",
         QStringLiteral("arquivo ") + caminho +
             QStringLiteral(", linha 2: campo 4 (DESCRICAO): texto de 5242880 caracteres, a coluna guarda até ")},
        {"PNG", kPng,
         QStringLiteral("arquivo ") + caminho +
             QStringLiteral(", linha 1: campo 1 (TIPO): tipo de registro (‰PNG) não previsto")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EscreveBytes(mva, c.bytes);
        Abre();
        // Said in the opening's report; the program opens without the tables.
        EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        EXPECT_EQ(encerramentos, 0);
        ASSERT_EQ(relatos.size(), 1) << relatos.join('\n').left(1000).toStdString();
        EXPECT_TRUE(relatos.at(0).contains(c.recusa)) << relatos.at(0).toStdString();
        EXPECT_LT(relatos.at(0).size(), 1000);
        for (const QString& t : Tdmdbapl::TabelasMva()) EXPECT_EQ(Conta(t), 0) << t.toStdString();
        EXPECT_EQ(Conta("AA002_CADUSUARIOS"), 3);
        m->FechaBancoDeDados();
    }

    // A file that cannot be read (a folder in its place) is said, and the
    // program opens.
    ASSERT_TRUE(QFile::remove(mva));
    // A folder under the file's name exists but cannot be read. That is reported and the opening
    // goes on, while a name with nothing behind it stops the opening, as the test of the absent
    // file shows.
    ASSERT_TRUE(QDir().mkpath(mva));
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(encerramentos, 0);
    ASSERT_EQ(relatos.size(), 1) << relatos.join('\n').toStdString();
    EXPECT_TRUE(relatos.at(0).startsWith(QStringLiteral("ERRO rotina Tdmdbapl::PreencheTabelasMva: arquivo ") + caminho +
                                         QStringLiteral(" não pode ser lido")))
        << relatos.at(0).toStdString();
    for (const QString& t : Tdmdbapl::TabelasMva()) EXPECT_EQ(Conta(t), 0) << t.toStdString();
    m->FechaBancoDeDados();
    ASSERT_TRUE(QDir().rmdir(mva));

    // The whole file without the end of its last line ("...|58,4700", a
    // number of four places in a column of four): read whole, and named.
    {
        QByteArray inteiro = junta(bom, "\r\n");
        inteiro.chop(2);
        // Confirms that the two bytes cut off were the line end and that the last field has its
        // four places. The cases that follow would mean something else if the sample ended
        // differently.
        ASSERT_TRUE(inteiro.endsWith("|58,4700"));
        EscreveBytes(mva, inteiro);
        Abre();
        EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        EXPECT_TRUE(relatos.isEmpty()) << relatos.join('\n').toStdString();
        EXPECT_EQ(Linhas("SELECT CODIGO, COM_4_PERC, COM_ALIQ_INTERNA FROM AA0150MVA_SUBIT_REUSO"),
                  QStringList{"1|64,98|58,47"});
        EXPECT_EQ(Conta("AA0146MVA_IT_CEST"), 2);
        // The line is complete but for its end, so it is stored and mentioned once. The name of
        // the file is part of the filter, which keeps the remarks of other stages out of the
        // comparison.
        EXPECT_EQ(aguarde.filter(caminho),
                  QStringList{QStringLiteral("Preenche Tabelas Sistema MVA´s: arquivo ") + caminho +
                              QStringLiteral(": linha 14: última linha sem fim de linha: o arquivo pode estar cortado")});
        QStringList tabelas = Tdmdbapl::TabelasMva();
        // Deleted against the order of the list, as the NCM deletes earlier go from the subitems
        // up to the sections. All must be empty before the next opening, or the MVA file would not
        // be read.
        std::reverse(tabelas.begin(), tabelas.end());
        for (const QString& t : tabelas) Executa(QStringLiteral("DELETE FROM ") + t);
        m->FechaBancoDeDados();
        // The same line cut one place short is a number cut: that line left
        // out and named, the lines before it stored.
        inteiro.chop(1);
        EscreveBytes(mva, inteiro);
        Abre();
        EXPECT_TRUE(relatos.isEmpty()) << relatos.join('\n').toStdString();
        EXPECT_EQ(aguarde.filter(caminho),
                  QStringList{QStringLiteral("Preenche Tabelas Sistema MVA´s: arquivo ") + caminho +
                              QStringLiteral(": linha 14: campo 7 (COM_ALIQ_INTERNA): '58,470', último da linha, sem "
                                             "as 4 casas decimais: pode estar incompleto\nlinha 14: última linha sem "
                                             "fim de linha: o arquivo pode estar cortado; a linha ficou de fora, as "
                                             "anteriores foram lidas")});
        // Only record 14 was left out, and it was the single one of its table. The CEST rows, from
        // lines before it, are stored, so a cut at the very end costs one line and not the file.
        EXPECT_EQ(Conta("AA0150MVA_SUBIT_REUSO"), 0);
        EXPECT_EQ(Conta("AA0146MVA_IT_CEST"), 2);
        for (const QString& t : tabelas) Executa(QStringLiteral("DELETE FROM ") + t);
        m->FechaBancoDeDados();
    }

    // A file without a record fills nothing and says so; the program opens.
    const QString nota = QStringLiteral("Preenche Tabelas Sistema MVA´s: arquivo ") + caminho;
    // 3000 CRs make only empty lines, which are skipped, so this file ends up like the one without
    // a byte: no record, a remark in the wait window and tables left for a later opening.
    for (const QByteArray& vazio : {QByteArray(3000, '\r'), QByteArray()}) {
        SCOPED_TRACE(vazio.size());
        EscreveBytes(mva, vazio);
        Abre();
        EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        EXPECT_EQ(encerramentos, 0);
        EXPECT_EQ(aguarde.filter(caminho), QStringList{nota + QStringLiteral(" sem registros: tabelas MVA não preenchidas")});
        for (const QString& t : Tdmdbapl::TabelasMva()) EXPECT_EQ(Conta(t), 0) << t.toStdString();
        m->FechaBancoDeDados();
    }

    // Line ends of LF CR read as CR LF; the MVA is whole.
    EscreveBytes(mva, junta(bom, "\n\r"));
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join('\n').toStdString();
    EXPECT_EQ(Linhas("SELECT CODIGO, MVA FROM AA0144MVA_SUBITENS ORDER BY CODIGO"), (QStringList{"1|40", "2|58,47"}));
    EXPECT_EQ(Conta("AA0150MVA_SUBIT_REUSO"), 1);
    QStringList tabelas = Tdmdbapl::TabelasMva();
    std::reverse(tabelas.begin(), tabelas.end());
    for (const QString& t : tabelas) Executa(QStringLiteral("DELETE FROM ") + t);
    m->FechaBancoDeDados();

    // A last line cut inside a text passes every check: it is stored, and
    // named.
    EscreveBytes(mva, junta(bom.mid(0, 2), "\r\n") + "0003|1|1|CA");
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join('\n').toStdString();
    // A description may have any length up to its column's width, so "CA" cannot be told from a
    // whole text. The remark is all that points to the loss, and the row is stored with what is
    // there.
    EXPECT_EQ(aguarde.filter(caminho),
              QStringList{nota + QStringLiteral(": linha 3: última linha sem fim de linha: o arquivo pode estar cortado")});
    EXPECT_EQ(Linhas("SELECT CODIGO, DESCRICAO FROM AA0142MVA_SUBGR"), QStringList{"1|CA"});
}

// The MVA file read line by line through the record reading: a file in
// UTF-8 with one line in the code page stores every text in its letters;
// a date cut to two digits of its year, closed by its separator, refuses
// the file naming it; a field holding its column's whole text and one that
// does not fit it are told apart.
TEST_F(PreencheTabelasTest, AnMvaFileIsDecodedByLineAndACutDateRefusesIt) {
    const QString mva = prog.file(QStringLiteral("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT"));
    const QString caminho = Caminho(QStringLiteral("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT"));
    const QStringList bom = LeCp1252(mva);
    ASSERT_EQ(bom.size(), 14);
    // Only the third line is encoded in the code page, the others in UTF-8. Its accented letter is
    // a single byte that does not form UTF-8, so a decision for the whole file would spoil either
    // this line or all the others.
    QByteArray misto;
    for (qsizetype i = 0; i < bom.size(); ++i)
        misto += (i == 2 ? text::Cp1252::encode(bom.at(i)) : bom.at(i).toUtf8()) + "\r\n";
    EscreveBytes(mva, misto);
    Abre();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_TRUE(relatos.isEmpty()) << relatos.join('\n').toStdString();
    EXPECT_EQ(Linhas("SELECT DESCRICAO FROM AA0142MVA_SUBGR ORDER BY CODIGO"),
              (QStringList{QString::fromUtf8("CAFÉ"), QString::fromUtf8("ÁGUAS MINERAIS")}));
    EXPECT_EQ(Linhas("SELECT DESCRICAO FROM AA0141MVA_GR ORDER BY CODIGO"),
              (QStringList{QString::fromUtf8("PRODUTOS ALIMENTÍCIOS"), QStringLiteral("BEBIDAS")}));
    QStringList tabelas = Tdmdbapl::TabelasMva();
    std::reverse(tabelas.begin(), tabelas.end());
    for (const QString& t : tabelas) Executa(QStringLiteral("DELETE FROM ") + t);
    m->FechaBancoDeDados();

    const struct {
        const char* nome;
        QByteArray ultima;
        QString recusa;
    } casos[] = {
        {"a date that is cut but whole in its form", "0001|2|2|01/01/2021|31/12/20|",
         QStringLiteral(", linha 15: campo 5 (DATA_FIM): '31/12/20' não é uma data dd/mm/aaaa")},
        {"a code of letters", "0003|3|X|BEBIDAS QUENTES\r\n",
         QStringLiteral(", linha 15: campo 3 (CODGRUPO): 'X' não é um número inteiro")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray t;
        for (const QString& l : bom) t += text::Cp1252::encode(l) + "\r\n";
        // The good lines come first in each case, so the refusal also has to leave out 14 records
        // that were sound.
        EscreveBytes(mva, t + c.ultima);
        Abre();
        ASSERT_EQ(relatos.size(), 1) << relatos.join('\n').toStdString();
        EXPECT_TRUE(relatos.at(0).contains(QStringLiteral("arquivo ") + caminho + c.recusa)) << relatos.at(0).toStdString();
        for (const QString& t : Tdmdbapl::TabelasMva()) EXPECT_EQ(Conta(t), 0) << t.toStdString();
        m->FechaBancoDeDados();
    }
}

}  // namespace
