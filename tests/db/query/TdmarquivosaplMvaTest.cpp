// The application's MVA tree: level lists and readers, item queries, NCM
// coverage, the tables file and the maintenance commands, over one small
// tree written by the test into a copy of the model application database.

#include "AplicacaoTeste.h"
#include "common/PerguntaSeAbre.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "records/Geralbrevanton.h"
#include "db/application/Tdmdbapl.h"
#include "text/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

namespace {

using Kind = ui::ScriptedDialogs::Kind;

// Referring tables come before the tables they point at: sub-items before items, items before
// subgroups, and the vigencies last. Clearing in this order never removes a parent ahead of its
// children. The round-trip test uses the same list to empty its second database.
const char* const kTabelasMva[] = {"AA0151MVA_SUBIT_REU_2", "AA0150MVA_SUBIT_REUSO", "AA0149MVA_ACORDOS_SIG",
                                   "AA0147MVA_IT_PROTOC",   "AA0148MVA_ACORDOS",     "AA0146MVA_IT_CEST",
                                   "AA0145MVA_IT_NCM",      "AA0144MVA_SUBITENS",    "AA0143MVA_ITENS",
                                   "AA0142MVA_SUBGR",       "AA0141MVA_GR",          "AA0140MVA_VIGENCIA"};

// An unreadable or absent file gives a marker text instead of no bytes, so a comparison cannot
// mistake a file that was not written for an empty one.
QByteArray LeBytes(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<sem arquivo>");
    return f.readAll();
}

// Builds the exact bytes an export should leave: Windows-1252, where "í" is one byte, and CR LF
// after each line, the last included. The tests compare whole files with it, so a change of
// encoding or a lost final line break shows up.
QByteArray Arquivo(const QStringList& linhas) {
    QByteArray r;
    for (const QString& l : linhas) r += text::Cp1252::encode(l) + "\r\n";
    return r;
}

// Vigency 1 "2015" and vigency 2 "2014" (no groups), group 3, subgroup 4,
// item 5 with sub-items 6 and 7, NCM rows 8, 9 and 10, CEST 11 and the reuse
// set 12.
void EscreveArvore(fb::Database& db, const std::function<void(const QString&)>& sql) {
    // The tables are emptied first because the literal keys and the row counts in the tests hold
    // only if no other row is present.
    for (const char* t : kTabelasMva) sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    // Parents are inserted before their children. The keys 1 to 12 are used once across all the
    // tables, so a key in an expected line points to a single row whatever its table. Row 10 holds
    // an empty NCM, not a null one, to try that edge in the lists and in the coverage.
    for (const char* s : {
             "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, DATA_INICIO, DATA_FIM, DESCRICAO) VALUES (1, '2015-01-01', "
             "'2015-12-31', '2015')",
             "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, DATA_INICIO, DATA_FIM, DESCRICAO) VALUES (2, '2014-01-01', "
             "'2014-12-31', '2014')",
             "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (3, 1, 'BEBIDAS')",
             "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (4, 3, 'AGUAS')",
             "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1) VALUES (5, 4, "
             "'AGUA MINERAL', '1.1', '2201')",
             "INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (6, 5, 'Com Alíquota de 4%', 40.5)",
             "INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (7, 5, 'Com Alíquota de 7%', 40)",
             "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (8, 5, '2201')",
             "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (9, 5, '2201.10.00')",
             "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (10, 5, '')",
             "INSERT INTO AA0146MVA_IT_CEST (CODIGO, CODITEM, CEST) VALUES (11, 5, '0300100')",
             "INSERT INTO AA0150MVA_SUBIT_REUSO (CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC) VALUES (12, 5, "
             "40, 35, 30)",
         })
        sql(QString::fromUtf8(s));
    (void)db;
}

// Each line carries the record type, the row's key and, below the vigencies, the key of its
// parent; "0004|5|4" is item 5 of subgroup 4. Dates are written day first and decimals with a
// comma, so 40.5 becomes 40,5 while 40 stays 40. Vigency 2 comes first because the older year
// leads, not the lower key. Other tests rewrite entries 0, 1 and 4 and cut the last one, so a new
// line here shifts those positions.
const QStringList kSegundoLeiaute{
    QStringLiteral("0001|2||01/01/2014|31/12/2014|2014"),
    QStringLiteral("0001|1||01/01/2015|31/12/2015|2015"),
    QStringLiteral("0002|3|1|BEBIDAS"),
    QStringLiteral("0003|4|3|AGUAS"),
    QStringLiteral("0004|5|4|AGUA MINERAL|1.1|2201"),
    QString::fromUtf8("0005|6|5|Com Alíquota de 4%||40,5"),
    QString::fromUtf8("0005|7|5|Com Alíquota de 7%||40"),
    QStringLiteral("0006|8|5|2201||"),
    QStringLiteral("0006|9|5|2201.10.00||"),
    QStringLiteral("0006|10|5|||"),
    QStringLiteral("0007|11|5|0300100||"),
    QStringLiteral("0008|12|5|40|35|30|"),
};

// Fixture that gives each test the same small tree on top of the base fixture's database, query
// pool and scripted dialogs. A test may change or drop rows freely, since the tree is written
// again in the next SetUp.
class Mva : public Aplicacao {
protected:
    void SetUp() override {
        Aplicacao::SetUp();
        // A fatal assertion in the base SetUp returns only from that function. Without this check
        // the tree would be written through a database that may not have been opened.
        if (HasFatalFailure()) return;
        EscreveArvore(apl, [this](const QString& s) { Sql(s); });
    }
    // Counts the pool's query pairs that are not open; the pool numbers them from 1. Tests compare
    // the count with the pool's size after a call, which proves that the call gave back each query
    // it took, also when it failed.
    int Livres() {
        int n = 0;
        for (int i = 1; i <= dm.pool().Quantidade(); ++i)
            if (!dm.pool().qr(i)->Active()) ++n;
        return n;
    }
    // Full path of a name inside the test's own temporary folder.
    QString Arq(const char* nome) { return pasta.file(QString::fromLatin1(nome)); }
};

// ============================================================ tables file

TEST_F(Mva, SecondLayoutWritesTheWholeTreeLineByLine) {
    TFrAguarde aguarde;
    // The exporter reports progress through the global FrAguarde, so the test puts its own window
    // there. The earlier pointer has to be restored before the local window is destroyed at the
    // end of the test, or the global would dangle.
    TFrAguarde* anterior = FrAguarde;
    FrAguarde = &aguarde;
    aguarde.Mostra(QStringLiteral("MVA"));
    // Answers are queued before the call because the export asks its question while it runs.
    dialogos.answerNo();
    dm.ExportaTabelasMvaApl_2(Arq("ANEXO_I_COMPLETO_2.TXT"));
    FrAguarde = anterior;
    // The first line is the test's own Mostra text and the rest is added by the export: one line
    // for each vigency, oldest first, then one for the reuse sets. Vigency 2014 is announced
    // although it has no groups.
    EXPECT_EQ(aguarde.Memo1->toPlainText(),
              QString::fromUtf8("MVA\nExportando dados. AGUARDE!!!\npassando vigência 2014\npassando vigência 2015\n"
                                "passando registros REUSO"));
    EXPECT_FALSE(aguarde.isVisible());
    EXPECT_EQ(LeBytes(Arq("ANEXO_I_COMPLETO_2.TXT")), Arquivo(kSegundoLeiaute));
    EXPECT_EQ(dialogos.questions(), QStringList{QString::fromUtf8("registros exportados. Quer vê-los?")});
    EXPECT_TRUE(dialogos.messages().isEmpty()) << dialogos.messages().join('\n').toStdString();
    // All pairs are free again, so the nested reads of the levels closed what they opened.
    EXPECT_EQ(Livres(), dm.pool().Quantidade());
}

TEST_F(Mva, FirstLayoutHasNoDisplayOrderAndNoReuseSets) {
    QStringList abertos;
    // The call installs the new opener and returns the former one, which is put back after the
    // export. The replacement records the path, so answering yes starts no program on the machine
    // running the test.
    const auto abridor = Rotinasgerais::DefineAbridorArquivo([&](const QString& c) { abertos << c; });
    dialogos.answerYes();
    dm.ExportaTabelasMvaApl(Arq("ANEXO_I_COMPLETO.TXT"));
    Rotinasgerais::DefineAbridorArquivo(abridor);
    EXPECT_EQ(abertos, QStringList{Arq("ANEXO_I_COMPLETO.TXT")});
    // Expected lines are derived from the second layout: the last one, the reuse set, is dropped,
    // and the two vigency lines lose the empty field after their key. The lines of the other
    // levels are the same in both layouts.
    QStringList esperado = kSegundoLeiaute.mid(0, kSegundoLeiaute.size() - 1);
    esperado[0] = QStringLiteral("0001|2|01/01/2014|31/12/2014|2014");
    esperado[1] = QStringLiteral("0001|1|01/01/2015|31/12/2015|2015");
    EXPECT_EQ(LeBytes(Arq("ANEXO_I_COMPLETO.TXT")), Arquivo(esperado));
}

// Where no program of the machine opens the file, both layouts say where it
// lies instead of offering to show it, and open nothing.
TEST_F(Mva, WithNoProgramToOpenTheFileTheExportSaysWhereItLies) {
    QStringList abertos;
    const auto abridor = Rotinasgerais::DefineAbridorArquivo([&](const QString& c) { abertos << c; });
    // Makes the check for a program able to open the file answer no, whatever is installed on the
    // machine, and keeps the earlier check for restoring.
    const auto programa = Rotinasgerais::DefineProgramaParaAbrir([] { return false; });
    // Pointers to the two export methods let one loop hold both layouts to the same behaviour; the
    // text beside each names it in a failure.
    const std::pair<const char*, void (Tdmarquivosapl::*)(const QString&)> leiautes[] = {
        {"first layout", &Tdmarquivosapl::ExportaTabelasMvaApl}, {"second layout", &Tdmarquivosapl::ExportaTabelasMvaApl_2}};
    for (const auto& [nome, exporta] : leiautes) {
        // No answer is queued: the export must not ask anything here, and the messages of the
        // first layout must not count for the second.
        dialogos.clear();
        const QString arquivo = Arq("SEM_PROGRAMA.TXT");
        (dm.*exporta)(arquivo);
        EXPECT_TRUE(dialogos.questions().isEmpty()) << nome;
        // The message names the file twice, first by its bare name and then by its full path with
        // the platform's separators.
        EXPECT_EQ(dialogos.messages(),
                  QStringList{QString::fromUtf8("registros exportados.\nnenhum programa desta máquina abre o arquivo "
                                                "SEM_PROGRAMA.TXT.\nO arquivo está em:\n") +
                              QDir::toNativeSeparators(arquivo)})
            << nome;
    }
    Rotinasgerais::DefineProgramaParaAbrir(programa);
    Rotinasgerais::DefineAbridorArquivo(abridor);
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(Mva, OneGroupsSubtreeHasItsOwnLayout) {
    QStringList linhas;
    dm.ExportaSubgruposMvaTxt(QStringLiteral("3"), linhas);
    // The group itself gets no line; the list starts at its subgroups. Compared with the file
    // layouts, the subgroup and item lines have an extra empty field before the description, the
    // item line ends at "1.1" without the NCM 2201, and there are no CEST or reuse lines.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("0003|4|3||AGUAS|"), QStringLiteral("0004|5|4||AGUA MINERAL|1.1"),
                                   QString::fromUtf8("0005|6|5|Com Alíquota de 4%||40,5"),
                                   QString::fromUtf8("0005|7|5|Com Alíquota de 7%||40"),
                                   QStringLiteral("0006|8|5|2201|"), QStringLiteral("0006|9|5|2201.10.00|"),
                                   QStringLiteral("0006|10|5||")}));
    QStringList vazio;
    // A group without rows, here one that does not exist, adds nothing to the list and raises no
    // error.
    dm.ExportaSubgruposMvaTxt(QStringLiteral("99"), vazio);
    EXPECT_TRUE(vazio.isEmpty());
    EXPECT_EQ(Livres(), dm.pool().Quantidade());
}

TEST_F(Mva, SeparatorsAndLineBreaksInValuesAreReplacedAndReported) {
    // Each case gives an SQL expression for the description, the file line it must produce and the
    // notice with the counts. In the second, CR LF counts as one break and the lone LF as another,
    // so the text becomes "A B/C D" with 1 bar and 2 breaks. A bar left as it is would add a
    // field, and a line break would split the record.
    struct Caso {
        const char* descricao;
        const char* linha;
        const char* aviso;
    } casos[] = {
        {"'A|B'", "0004|5|4|A/B|1.1|2201", "1 \"|\" gravado(s) como \"/\" e 0 quebra(s) de linha gravada(s) como um espaço"},
        {"'A' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'B|C' || ASCII_CHAR(10) || 'D'", "0004|5|4|A B/C D|1.1|2201",
         "1 \"|\" gravado(s) como \"/\" e 2 quebra(s) de linha gravada(s) como um espaço"},
    };
    for (const Caso& c : casos) {
        dialogos.clear();
        // The expression is placed in the statement unquoted, since the control characters are
        // built by ASCII_CHAR in the database. Each case overwrites the same item, so nothing
        // carries over from the one before.
        Sql(QStringLiteral("UPDATE AA0143MVA_ITENS SET DESCRICAO = ") + QString::fromUtf8(c.descricao) +
            QStringLiteral(" WHERE CODIGO = 5"));
        dialogos.answerNo();
        dm.ExportaTabelasMvaApl_2(Arq("M.TXT"));
        QStringList esperado = kSegundoLeiaute;
        // Entry 4 is the item's line; the rest of the file must stay as it was.
        esperado[4] = QString::fromUtf8(c.linha);
        EXPECT_EQ(LeBytes(Arq("M.TXT")), Arquivo(esperado)) << c.descricao;
        // Two windows are expected, the usual question and then the notice. The count is asserted
        // fatally because the next lines read both positions.
        ASSERT_EQ(dialogos.shown().size(), 2) << c.descricao;
        EXPECT_EQ(dialogos.shown().at(0).kind, Kind::Question);
        EXPECT_EQ(dialogos.shown().at(1).text, QString::fromUtf8(c.aviso));
    }
}

TEST_F(Mva, FailingExportLeavesTheOlderFileAndNamesTheTable) {
    const QString caminho = Arq("ANEXO_I_COMPLETO_2.TXT");
    {
        // The inner block closes the file before the export runs, so the old content is on disk
        // and the handle does not stand in the way of a replacement.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo\r\n");
    }
    // The two cases fail at opposite ends: with every pair taken the first table, the vigencies,
    // cannot be read, while a missing reuse table stops the export only after the rest of the tree
    // was read. The dropped table is not put back, so that case stays last.
    struct Caso {
        const char* como;
        std::function<void()> prepara;
        const char* texto;
    } casos[] = {
        {"no free pair", [] {},
         "exportação das tabelas de MVA interrompida na leitura de AA0140MVA_VIGENCIA: "
         "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"},
        {"reuse table gone", [this] { Sql("DROP TABLE AA0150MVA_SUBIT_REUSO"); },
         "exportação das tabelas de MVA interrompida na leitura de AA0150MVA_SUBIT_REUSO: "
         "erro rotina Tdmarquivosapl::CadReusoConjMva: "},
    };
    for (const Caso& c : casos) {
        c.prepara();
        std::vector<fb::Query*> ocupadas;
        if (std::string(c.como) == "no free pair") ocupadas = Ocupa();
        TFrAguarde aguarde;
        TFrAguarde* anterior = FrAguarde;
        FrAguarde = &aguarde;
        aguarde.Mostra(QStringLiteral("MVA"));
        // Erro hands back the text of the failure, which is compared by its beginning only,
        // because the database's own wording follows in the second case.
        const QString erro = Erro([&] { dm.ExportaTabelasMvaApl_2(caminho); });
        FrAguarde = anterior;
        // The pairs taken by the test are released before the free ones are counted; otherwise
        // they would look like pairs kept by the export.
        for (fb::Query* q : ocupadas) dm.FechaQueryGenerico(q);
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.texto))) << c.como << ' ' << erro.toStdString();
        EXPECT_FALSE(aguarde.isVisible()) << c.como;
        // The old bytes are intact even where most of the tree had already been read, so a failed
        // export never leaves a half-written file under the final name.
        EXPECT_EQ(LeBytes(caminho), QByteArray("antigo\r\n")) << c.como;
        EXPECT_TRUE(dialogos.questions().isEmpty()) << c.como;
        EXPECT_EQ(Livres(), dm.pool().Quantidade()) << c.como;
    }
}

TEST_F(Mva, FileReadBackIntoAnEmptyDatabaseGivesTheSameRowsAndKeys) {
    // The tree as built, and the tree of hard values: ";", quotes, accents
    // and apostrophes in the texts, empty optional fields, the largest
    // values and the year's end dates.
    const QStringList duros = {
        QString::fromUtf8("UPDATE AA0140MVA_VIGENCIA SET DATA_FIM = '2099-12-31', DESCRICAO = 'D''ÁGUA; \"2015\"' WHERE CODIGO = 1"),
        QStringLiteral("UPDATE AA0140MVA_VIGENCIA SET DATA_FIM = NULL WHERE CODIGO = 2"),
        QString::fromUtf8("UPDATE AA0141MVA_GR SET DESCRICAO = 'ÁGUAS; \"SUCOS\" E CIA' WHERE CODIGO = 3"),
        QString::fromUtf8("UPDATE AA0143MVA_ITENS SET DESCRICAO = 'AÇAÍ D''OESTE; \"X\"', NCM_ANEXO1 = '2201; 2202' "
                          "WHERE CODIGO = 5"),
        QStringLiteral("UPDATE AA0144MVA_SUBITENS SET MVA = 33.33333, ITEM_ANEXO1 = '1.1' WHERE CODIGO = 6"),
        QStringLiteral("UPDATE AA0144MVA_SUBITENS SET MVA = -0.000001 WHERE CODIGO = 7"),
        QStringLiteral("UPDATE AA0150MVA_SUBIT_REUSO SET COM_4_PERC = 9999.9999, COM_7_PERC = NULL, COM_12_PERC = -9999.9999 "
                       "WHERE CODIGO = 12"),
    };
    // The second round applies the hard values on top of the same tree, and the whole export and
    // import is repeated with a new target database.
    for (const QStringList& prepara : {QStringList(), duros}) {
        SCOPED_TRACE(prepara.isEmpty() ? "as built" : "hard values");
        for (const QString& s : prepara) Sql(s);
        dialogos.clear();
        dialogos.answerNo();
        QDir().mkpath(programa.file(QStringLiteral("PreencheTabelas")));
        // The export goes straight to the place and name under which the filling routine looks for
        // its file in the program folder.
        dm.ExportaTabelasMvaApl_2(programa.file(QStringLiteral("PreencheTabelas/ANEXO_I_COMPLETO_2.TXT")));

        // The target of the earlier round is removed so that each round starts from a new copy of
        // the model.
        QFile::remove(pasta.file(QStringLiteral("VAZIO.GDB")));
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("VAZIO.GDB")));
        // Only the program folder's file counts: no installed seed files.
        testsupport::TempFolder semSementes;
        // Installed seed files are looked for in an empty folder during the import. The previous
        // setting is returned by the call and restored right after the filling.
        const QString sementes = Geralbrevanton::DefinePastaSementesInstaladas(semSementes.path());
        Tdmdbapl outro;
        // All error reports of the second data module end up in this list, and closing the
        // application is replaced by nothing. A failing import therefore shows as a failed
        // expectation with its texts, not as a window or an exit.
        QStringList avisos;
        outro.MostraErro = [&](const QString& t) { avisos << t; };
        outro.EncerraAplicacao = [] {};
        outro.MensagemAguarde = [](const QString&) {};
        outro.RelataErroSql = [&](const QString& t, const QStringList&) { avisos << t; };
        outro.RelataErro = [&](const QString& t) { avisos << t; };
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("VAZIO.GDB"));
        p.password = QStringLiteral("masterkey");
        outro.db.setParams(p);
        outro.db.Open();
        outro.tr.StartTransaction();
        const auto sqlOutro = [&](const QString& s) {
            outro.db.ExecuteImmediate(s);
            // Commits each statement while keeping the transaction open, so the next statement and
            // the filling can go on in it.
            outro.tr.CommitRetaining();
        };
        // Whatever rows the model brings are removed, so the rows compared below can have come
        // only from the file.
        for (const char* t : kTabelasMva) sqlOutro(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        outro.PreencheTabelasMva();
        outro.tr.CommitRetaining();
        Geralbrevanton::DefinePastaSementesInstaladas(sementes);
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();

        // Every column of every table, rows by key, on both databases.
        for (const char* t : {"AA0140MVA_VIGENCIA", "AA0141MVA_GR", "AA0142MVA_SUBGR", "AA0143MVA_ITENS",
                              "AA0144MVA_SUBITENS", "AA0145MVA_IT_NCM", "AA0146MVA_IT_CEST", "AA0150MVA_SUBIT_REUSO"}) {
            const QString sql = QStringLiteral("SELECT * FROM ") + QLatin1String(t) + QStringLiteral(" ORDER BY CODIGO");
            // Turns a table into one text per row. Nulls get a visible mark because AsString alone
            // could not tell them from empty texts; a null end date that came back as an empty
            // value, or an empty NCM that came back null, would then pass unseen.
            const auto linhas = [&](fb::Database& db, fb::Transaction& tr) {
                fb::Query q(db, &tr);
                q.setSql(sql);
                q.Open();
                QStringList r;
                for (; !q.Eof(); q.Next()) {
                    QStringList l;
                    for (int i = 0; i < q.FieldCount(); ++i)
                        l << (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
                    r << l.join('|');
                }
                return r;
            };
            const QStringList original = linhas(apl, apl.DefaultTransaction());
            // Two empty lists would be equal, so the source must have rows for the comparison to
            // prove anything.
            EXPECT_FALSE(original.isEmpty()) << t;
            EXPECT_EQ(linhas(outro.db, outro.tr), original) << t;
        }
        // The second database is committed and closed before the next round deletes its file.
        outro.tr.Commit();
        outro.db.Close();
    }
}

// ============================================================ coverage

TEST_F(Mva, StoredDigitsCoverEveryNcmTheyBegin) {
    // Dots are dropped on both sides and a stored NCM covers the asked one when it is its
    // beginning. For 22011000 both "2201" and "2201.10.00" fit, giving rows 8 and 9; 2202 begins
    // with neither. The empty row 10 covers nothing, and an empty question finds nothing.
    struct Caso {
        const char* ncm;
        QStringList codigos;
    } casos[] = {
        {"22011000", {"8", "9"}},
        {"2201.10.00", {"8", "9"}},
        {"2202", {}},
        {"", {}},
    };
    for (const Caso& c : casos) {
        const QString ncm = QString::fromLatin1(c.ncm);
        EXPECT_EQ(Le(dm.LocalizaMvaPeloNcm(ncm, QString()), {QStringLiteral("CODIGO")}), c.codigos) << c.ncm;
        EXPECT_EQ(dm.ExisteMvaPeloNcm(ncm), !c.codigos.isEmpty()) << c.ncm;
    }
    // ABC returns the asked digits, NCM_2 the stored ones without dots and LARGURA_9 their length,
    // 4 for 2201 and 8 for 22011000. The shorter match comes first, followed by the names of the
    // levels above it.
    EXPECT_EQ(Le(dm.LocalizaMvaPeloNcm(QStringLiteral("22011000"), QString()),
                 {QStringLiteral("ABC"), QStringLiteral("NCM_2"), QStringLiteral("LARGURA_9"), QStringLiteral("ITEM"),
                  QStringLiteral("SUB_GRUPO"), QStringLiteral("GRUPO"), QStringLiteral("VIGENCIA")}),
              (QStringList{QStringLiteral("22011000|2201|4|AGUA MINERAL|AGUAS|BEBIDAS|2015"),
                           QStringLiteral("22011000|22011000|8|AGUA MINERAL|AGUAS|BEBIDAS|2015")}));
    EXPECT_EQ(Livres(), dm.pool().Quantidade());
}

// The coverage read once answers every NCM as the store's own look-up does,
// over stored NCMs that try the condition's edges.
TEST_F(Mva, CoverageReadOnceAnswersAsTheStoreLookUp) {
    for (const char* s : {
             // A blank after the digits is one of them.
             "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (13, 5, '22 ')",
             // Letters compare as they are written.
             "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (14, 5, 'ab')",
             // Blanks alone equal the empty text: they cover nothing.
             "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (15, 5, '  ')",
             // Dots alone leave no digits.
             "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (16, 5, '...')",
             // Two rows of the same digits.
             "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (17, 5, '84.71')",
             "INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (18, 5, '8471')",
         })
        Sql(QString::fromLatin1(s));
    // The coverage is read after the inserts, as it answers from what it loaded at this moment.
    const Tdmarquivosapl::CoberturaMvaNcm cobertura = dm.LeCoberturaMvaNcm();
    struct Caso {
        const char* ncm;
        bool coberto;
    } casos[] = {
        {"22011000", true},     // by 2201
        {"2201", true},         // the whole stored digits
        {"220", false},         // shorter than every stored NCM it begins
        {"22 5", true},         // by "22 "
        {"22", false},          // "22 " is longer
        {"abc", true},          // by "ab"
        {"ABC", false},         // capitals are other letters
        {"  1", false},         // the blanks-only row covers nothing
        {"   ", false},         // a blank NCM begins with nothing
        {"", false},            //
        {".", false},           // no digits
        {"8471.30.12", true},   // by "84.71" and "8471"
        {"3004", false},        // no row
    };
    // Both ways are checked against the same expected value, not only against each other, so a
    // failure tells which of the two is off and an error shared by both is still caught.
    for (const Caso& c : casos) {
        const QString ncm = QString::fromLatin1(c.ncm);
        EXPECT_EQ(dm.ExisteMvaPeloNcm(ncm), c.coberto) << "store: '" << c.ncm << "'";
        EXPECT_EQ(cobertura.Cobre(ncm), c.coberto) << "memory: '" << c.ncm << "'";
    }
}

// A store whose code page compares texts without their case (a file made
// with another default collation) is asked each NCM: the coverage follows
// it.
TEST_F(Mva, CoverageInAStoreOfAnotherCollationFollowsTheStore) {
    Sql("ALTER CHARACTER SET WIN1252 SET DEFAULT COLLATION WIN_PTBR");
    Sql("INSERT INTO AA0145MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (13, 5, 'ab')");
    // Precondition of the test: the store itself must match "ABC" with the row 'ab'. If the
    // collation change had no effect, the checks below would prove nothing, hence the fatal
    // assertion.
    ASSERT_TRUE(dm.ExisteMvaPeloNcm(QStringLiteral("ABC")));
    const Tdmarquivosapl::CoberturaMvaNcm cobertura = dm.LeCoberturaMvaNcm();
    EXPECT_TRUE(cobertura.Cobre(QStringLiteral("ABC")));
    EXPECT_TRUE(cobertura.Cobre(QStringLiteral("abc")));
    // A text that no row begins stays uncovered, so following the store does not mean answering
    // yes to everything.
    EXPECT_FALSE(cobertura.Cobre(QStringLiteral("ac")));
}

TEST_F(Mva, CompanyLayoutNcmRowsByDigitPrefix) {
    for (const char* s : {"DELETE FROM AUD_1031MVA_IT_NCM",
                          "INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 5, '2201.10.00')",
                          "INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (2, 5, '22021000')",
                          "INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (3, 5, '')"})
        Sql(s);
    // An empty prefix lists all rows by NCM, the empty one first. Dots are ignored on both sides:
    // 2202.1 becomes 22021 and finds 22021000. The apostrophe and the percent sign count as plain
    // characters; were "%" a wildcard, "22%" would return rows 1 and 2.
    struct Caso {
        const char* prefixo;
        QStringList codigos;
    } casos[] = {{"", {"3", "1", "2"}}, {"220110", {"1"}}, {"2202.1", {"2"}}, {"22'", {}}, {"22%", {}}};
    for (const Caso& c : casos)
        EXPECT_EQ(Le(dm.LikeNcms_MvaItensTodos(QString::fromLatin1(c.prefixo), QString()), {QStringLiteral("CODIGO")}),
                  c.codigos)
            << c.prefixo;
}

// ============================================================ lists and readers

TEST_F(Mva, LevelListsFilterByParentAndOrder) {
    // A second group under the other vigency makes the order and the parent filter visible: by
    // description ALIMENTOS comes before BEBIDAS, although its key is higher.
    Sql("INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (13, 2, 'ALIMENTOS')");
    EXPECT_EQ(Le(dm.NCsGruposMva(QString(), QString()), {QStringLiteral("CODIGO")}),
              (QStringList{QStringLiteral("3"), QStringLiteral("13")}));
    EXPECT_EQ(Le(dm.NCsGruposMva(QString(), QStringLiteral("DESCRICAO")), {QStringLiteral("CODIGO")}),
              (QStringList{QStringLiteral("13"), QStringLiteral("3")}));
    EXPECT_EQ(Le(dm.NCsGruposMva(QStringLiteral("2"), QString()), {QStringLiteral("DESCRICAO")}),
              QStringList{QStringLiteral("ALIMENTOS")});
    EXPECT_EQ(Le(dm.NCsVigenciaMva(QStringLiteral("DATA_INICIO")), {QStringLiteral("CODIGO")}),
              (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    // Without a given order the rows come by NCM text: the empty one, then 2201, then 2201.10.00,
    // which is keys 10, 8, 9.
    EXPECT_EQ(Le(dm.NCsNcmsItemMva(QStringLiteral("5"), QString()), {QStringLiteral("CODIGO")}),
              (QStringList{QStringLiteral("10"), QStringLiteral("8"), QStringLiteral("9")}));
    EXPECT_EQ(Le(dm.NCsSubitensMva(QStringLiteral("5"), QString()), {QStringLiteral("MVA")}),
              (QStringList{QStringLiteral("40,5"), QStringLiteral("40")}));
    // A parent key that is not a plain number is refused with an error instead of becoming part of
    // the condition.
    EXPECT_TRUE(Erro([&] { dm.NCsItensMva(QStringLiteral("1 OR 1=1"), QString()); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::NCsItensMva\n")));
}

TEST_F(Mva, EmptinessLooksAtTheVigenciesAlone) {
    EXPECT_FALSE(dm.TabelasMvasVazias());
    Sql("DELETE FROM AA0140MVA_VIGENCIA");
    // The groups and all the levels below are still stored here; only the vigencies decide the
    // answer.
    EXPECT_TRUE(dm.TabelasMvasVazias());
    EXPECT_EQ(Livres(), dm.pool().Quantidade());
}

TEST_F(Mva, LevelReadersSayWhatTheyMiss) {
    Sql("INSERT INTO AA0148MVA_ACORDOS (CODIGO, PROTOC_NUM, PROTOC_VIG_INI) VALUES (20, 'P 11/91', '1991-03-01')");
    // One entry for each reader, with the wording of its failure and the table it reads. Only the
    // sub-item reader has its own wording; the others all say "Item mva", whatever their level,
    // and the tests hold them to it.
    struct Caso {
        const char* nome;
        std::function<bool(const QString&)> le;  // the record's flag
        const char* falta;
        const char* tabela;
    } casos[] = {
        {"Apl_ObtemDadosSubItemMva", [&](const QString& c) { return dm.Apl_ObtemDadosSubItemMva(c).Ok(); },
         "SubItem mva não encontrado", "AA0144MVA_SUBITENS"},
        {"Apl_ObtemDadosItemMva", [&](const QString& c) { return dm.Apl_ObtemDadosItemMva(c).Ok(); },
         "Item mva não encontrado", "AA0143MVA_ITENS"},
        {"Apl_ObtemDadosItemMva_2", [&](const QString& c) { return dm.Apl_ObtemDadosItemMva_2(c).Ok(); },
         "Item mva não encontrado", "AA0143MVA_ITENS"},
        {"Apl_ObtemDadosSubGrMva", [&](const QString& c) { return dm.Apl_ObtemDadosSubGrMva(c).Ok(); },
         "Item mva não encontrado", "AA0142MVA_SUBGR"},
        {"Apl_ObtemDadosGrupoMva", [&](const QString& c) { return dm.Apl_ObtemDadosGrupoMva(c).Ok(); },
         "Item mva não encontrado", "AA0141MVA_GR"},
        {"Apl_ObtemDadosVigenciaMva", [&](const QString& c) { return dm.Apl_ObtemDadosVigenciaMva(c).Ok(); },
         "Item mva não encontrado", "AA0140MVA_VIGENCIA"},
        {"Apl_ObtemAcordoInter", [&](const QString& c) { return dm.Apl_ObtemAcordoInter(c).Ok(); },
         "Item mva não encontrado", "AA0148MVA_ACORDOS"},
    };
    const int livres = Livres();
    for (const Caso& c : casos) {
        relatos.clear();
        const QString metodo = QStringLiteral("Tdmarquivosapl::") + QLatin1String(c.nome);
        const QString esperado = QStringLiteral("ERRO ") + metodo + QStringLiteral("\nERRO ROTINA ") + metodo +
                                 QStringLiteral(": ") + QString::fromUtf8(c.falta);
        // The failure is repeated many times so that a query left open by each one would use up
        // the pool, which would change the message or the count of free pairs checked below.
        for (int i = 0; i < 50; ++i) ASSERT_EQ(Erro([&] { c.le(QStringLiteral("999")); }), esperado) << c.nome;
        ASSERT_EQ(relatos.size(), 50u) << c.nome;
        EXPECT_EQ(relatos.front().mensagem, QStringLiteral("ERRO ") + metodo);
        EXPECT_EQ(relatos.front().linhas,
                  (QStringList{QStringLiteral("SELECT * FROM ") + QLatin1String(c.tabela),
                               QStringLiteral("WHERE CODIGO = 999")}));
        EXPECT_EQ(Livres(), livres) << c.nome;
        // An empty key is not an error: the record comes back with its flag false and nothing is
        // reported, unlike a key that has no row.
        relatos.clear();
        EXPECT_FALSE(c.le(QString())) << c.nome;
        EXPECT_TRUE(relatos.empty()) << c.nome;
    }
    // The rows that exist are found.
    EXPECT_TRUE(casos[0].le(QStringLiteral("6")));
    EXPECT_TRUE(casos[6].le(QStringLiteral("20")));
    EXPECT_EQ(dm.Apl_ObtemAcordoInter(QStringLiteral("20")).PROTOC_NUM, QStringLiteral("P 11/91"));
}

TEST_F(Mva, ChainsFillEveryLevelUpToTheVigency) {
    // Starting from sub-item 6, the chain follows the parent keys: item 5, subgroup 4, group 3,
    // vigency 1. Item and Item2 are two records of the same item. SubSubGrupo stays unset, as the
    // tree has no such level.
    const TInfMva m = dm.ObtemDadosMvaApl(QStringLiteral("6"));
    EXPECT_TRUE(m.Ok());
    EXPECT_EQ(m.SubItem.DESCRICAO, QString::fromUtf8("Com Alíquota de 4%"));
    EXPECT_DOUBLE_EQ(m.SubItem.MVA, 40.5);
    EXPECT_EQ(m.Item.DESCRICAO, QStringLiteral("AGUA MINERAL"));
    EXPECT_EQ(m.Item2.CODSUBGRUPO, QStringLiteral("4"));
    EXPECT_EQ(m.SubGrupo.DESCRICAO, QStringLiteral("AGUAS"));
    EXPECT_EQ(m.Grupo.DESCRICAO, QStringLiteral("BEBIDAS"));
    EXPECT_EQ(m.Vigencia.DESCRICAO, QStringLiteral("2015"));
    EXPECT_FALSE(m.SubSubGrupo.Ok());

    // This variant starts one level lower in the chain, from the key of an item, and fills the
    // same levels above it.
    const TInfMva_2 m2 = dm.ObtemDadosMvaApl_2(QStringLiteral("5"));
    EXPECT_TRUE(m2.Ok());
    EXPECT_EQ(m2.Item.NCM_ANEXO1, QStringLiteral("2201"));
    EXPECT_EQ(m2.Item2.ITEM_ANEXO1, QStringLiteral("1.1"));
    EXPECT_EQ(m2.Vigencia.DATA_INICIO, QStringLiteral("01/01/2015"));

    EXPECT_FALSE(dm.ObtemDadosMvaApl(QString()).Ok());
    // A sub-item whose item is gone: two windows and the two headers.
    Sql("INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (30, 77, 'ORFAO', 1)");
    // Reports are cleared so that the two expected ones belong to this call: the item reader
    // reports its failure and the chain reports it again, each adding its own header to the text.
    relatos.clear();
    EXPECT_EQ(Erro([&] { dm.ObtemDadosMvaApl(QStringLiteral("30")); }),
              QString::fromUtf8("ERRO Tdmarquivosapl::ObtemDadosMvaApl\nERRO Tdmarquivosapl::Apl_ObtemDadosItemMva\n"
                                "ERRO ROTINA Tdmarquivosapl::Apl_ObtemDadosItemMva: Item mva não encontrado"));
    EXPECT_EQ(relatos.size(), 2u);
    EXPECT_EQ(Livres(), dm.pool().Quantidade());
}

// ============================================================ item queries

TEST_F(Mva, ItemsOfAVigencyTakeOnlyTheWindowsFilter) {
    Sql("INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (14, 4, 'SUCO', '10')");
    const QStringList campos{QStringLiteral("CODIGO_ITEM"), QStringLiteral("ITEM"), QStringLiteral("SUB_GRUPO"),
                             QStringLiteral("GRUPO"), QStringLiteral("VIGENCIA"), QStringLiteral("DATA_INICIO")};
    EXPECT_EQ(Le(dm.CsItensMvaDaVigencia(QStringLiteral("1"), QString(), QString()), campos),
              (QStringList{QStringLiteral("5|AGUA MINERAL|AGUAS|BEBIDAS|2015|01/01/2015"),
                           QStringLiteral("14|SUCO|AGUAS|BEBIDAS|2015|01/01/2015")}));
    // The filter is a condition in the form the window builds: an upper-cased column of the item
    // and a quoted LIKE pattern.
    EXPECT_EQ(Le(dm.CsItensMvaDaVigencia(QStringLiteral("1"), QStringLiteral("UPPER( A.DESCRICAO ) LIKE '%AGUA%'"),
                                         QString()),
                 {QStringLiteral("CODIGO_ITEM")}),
              QStringList{QStringLiteral("5")});
    // A doubled apostrophe is part of the value. The filter is accepted and simply matches no
    // item, so the result is an empty list and not an error.
    EXPECT_EQ(Le(dm.CsItensMvaDaVigencia(QStringLiteral("1"), QStringLiteral("UPPER( A.DESCRICAO ) LIKE '%D''A%'"),
                                         QString()),
                 {QStringLiteral("CODIGO_ITEM")}),
              QStringList());
    EXPECT_TRUE(Le(dm.CsItensMvaDaVigencia(QStringLiteral("2"), QString(), QString()), {QStringLiteral("ITEM")}).isEmpty());
    // Refused forms: one that closes the bracket around the filter, one that ends the quoted value
    // early, one on a column outside the accepted ones, and one with a further condition after a
    // valid one. Each must fail before returning rows, with a single report.
    for (const char* ruim : {"1=1) OR (1=1", "UPPER( A.DESCRICAO ) LIKE '%A' OR 'x'='x%'",
                             "UPPER( A.SENHA ) LIKE '%A%'", "UPPER( A.DESCRICAO ) LIKE '%A%' OR 1=1"}) {
        relatos.clear();
        const QString erro =
            Erro([&] { dm.CsItensMvaDaVigencia(QStringLiteral("1"), QString::fromLatin1(ruim), QString()); });
        EXPECT_TRUE(erro.startsWith(QStringLiteral("erro rotina Tdmarquivosapl::CsItensMvaDaVigencia: ")))
            << ruim << ' ' << erro.toStdString();
        EXPECT_TRUE(erro.contains(QString::fromUtf8("condição de filtro não aceita"))) << ruim;
        EXPECT_EQ(relatos.size(), 1u) << ruim;
    }
    EXPECT_EQ(Livres(), dm.pool().Quantidade());
}

TEST_F(Mva, ItemQueriesGiveTheirColumnsUnderTheirNames) {
    Sql("INSERT INTO AA0148MVA_ACORDOS (CODIGO, PROTOC_NUM, PROTOC_VIG_INI) VALUES (20, 'P 11/91', '1991-03-01')");
    Sql("INSERT INTO AA0147MVA_IT_PROTOC (CODIGO, CODITEM, CODACORDO) VALUES (21, 5, 20)");
    // Link 22 points to an agreement that does not exist. It must still be listed, with blank
    // agreement columns, as the expectation on CsProtocolosItemMva shows.
    Sql("INSERT INTO AA0147MVA_IT_PROTOC (CODIGO, CODITEM, CODACORDO) VALUES (22, 5, 99)");
    EXPECT_EQ(Le(dm.CsNcmsItemMva(QStringLiteral("5"), QString()),
                 {QStringLiteral("CODIGO"), QStringLiteral("NCM"), QStringLiteral("ITEM"), QStringLiteral("SUB_GRUPO"),
                  QStringLiteral("NCM_ANEXO1")}),
              (QStringList{QStringLiteral("8|2201|AGUA MINERAL|AGUAS|2201"),
                           QStringLiteral("9|2201.10.00|AGUA MINERAL|AGUAS|2201"),
                           QStringLiteral("10||AGUA MINERAL|AGUAS|2201")}));
    EXPECT_EQ(Le(dm.CsSubitensMvaDaVigencia(QStringLiteral("1"), QString()),
                 {QStringLiteral("CODIGO"), QStringLiteral("MVA"), QStringLiteral("DESCR_ITEM"),
                  QStringLiteral("DESCR_GRUPO"), QStringLiteral("IT_ITEM"), QStringLiteral("DESCR_VIGENCIA")}),
              (QStringList{QStringLiteral("6|40,5|AGUA MINERAL|BEBIDAS|1.1|2015"),
                           QStringLiteral("7|40|AGUA MINERAL|BEBIDAS|1.1|2015")}));
    // Here the prefix is compared with the NCM as stored, dots included: "2201." finds 2201.10.00
    // but not 2201. The prefix search on the company table ignores the dots instead.
    EXPECT_EQ(Le(dm.CsTodosNcmsMvaDaVigencia(QStringLiteral("1"), QStringLiteral("2201."), QString()),
                 {QStringLiteral("CODIGO"), QStringLiteral("GRUPO"), QStringLiteral("VIGENCIA")}),
              QStringList{QStringLiteral("9|BEBIDAS|2015")});
    // Ordered by item: the rows of one item come in no fixed order.
    QStringList todos = Le(dm.CsTodosNcmsMvaDaVigencia_2(QStringLiteral("1"), QString()),
                           {QStringLiteral("CODIGO"), QStringLiteral("ITEM_ANEXO1_EM_ITEM_MVA")});
    // Sorting makes the comparison independent of the order of the rows. It is a text sort, so
    // "10" comes before "8".
    todos.sort();
    EXPECT_EQ(todos, (QStringList{QStringLiteral("10|1.1"), QStringLiteral("8|1.1"), QStringLiteral("9|1.1")}));
    EXPECT_EQ(Le(dm.CsProtocolosItemMva(QStringLiteral("5"), QString()),
                 {QStringLiteral("CODIGO"), QStringLiteral("PROTOC_NUM"), QStringLiteral("PROTOC_VIG_INI")}),
              (QStringList{QStringLiteral("21|P 11/91|01/03/1991"), QStringLiteral("22||")}));
    // An empty item key lists the CEST rows of all items, whereas the queries in the table below
    // treat the key as required and fail without it.
    EXPECT_EQ(Le(dm.CsCestsItemMva(QString(), QString()), {QStringLiteral("CEST"), QStringLiteral("ITEM")}),
              QStringList{QStringLiteral("0300100|AGUA MINERAL")});
    EXPECT_EQ(Le(dm.CadCestItemMva(QString(), QString()), {QStringLiteral("CODIGO")}), QStringList{QStringLiteral("11")});
    struct Obrigatorio {
        const char* prefixo;
        std::function<void()> roda;
    } obrigatorios[] = {
        {"erro rotina Tdmarquivosapl::CsNcmsItemMva: ", [&] { dm.CsNcmsItemMva(QString(), QString()); }},
        {"erro rotina Tdmarquivosapl::CsProtocolosItemMva: ", [&] { dm.CsProtocolosItemMva(QString(), QString()); }},
        {"erro rotina Tdmarquivosapl::CadNcmItemMva: ", [&] { dm.CadNcmItemMva(QString(), QString()); }},
        {"erro rotina Tdmarquivosapl::CsSubitensMvaDaVigencia: ",
         [&] { dm.CsSubitensMvaDaVigencia(QString(), QString()); }},
    };
    for (const Obrigatorio& o : obrigatorios)
        EXPECT_TRUE(Erro(o.roda).startsWith(QString::fromLatin1(o.prefixo))) << o.prefixo;
    EXPECT_EQ(Livres(), dm.pool().Quantidade());
}

TEST_F(Mva, WholeTreeListingsJoinEveryLevel) {
    EXPECT_EQ(Le(dm.CsTodosNcmsMva(QStringLiteral("2201."), QString()),
                 {QStringLiteral("CODIGO"), QStringLiteral("VIGENCIA"), QStringLiteral("NCM_SUB_ITEM")}),
              QStringList{QStringLiteral("9|2015|2201.10.00")});
    EXPECT_EQ(Le(dm.CsMvaSubItensTodos(QString()),
                 {QStringLiteral("SUB_ITEM"), QStringLiteral("COD_EM_VIGENCIA"), QStringLiteral("COD_EM_SUBGR")}),
              (QStringList{QString::fromUtf8("Com Alíquota de 4%|1|4"), QString::fromUtf8("Com Alíquota de 7%|1|4")}));
    EXPECT_EQ(Le(dm.CsMvaItensTodos(QString()), {QStringLiteral("ITEM"), QStringLiteral("COD_EM_GRUPO")}),
              QStringList{QStringLiteral("AGUA MINERAL|3")});
    EXPECT_EQ(Le(dm.CadCestTodos(QString()), {QStringLiteral("CEST"), QStringLiteral("VIGENCIA_INICIO")}),
              QStringList{QStringLiteral("0300100|01/01/2015")});
    // The internal-rate column was never filled, so it reads as a blank after the bar.
    EXPECT_EQ(Le(dm.CsCadReusoConjMva(QString()), {QStringLiteral("COM_4_PERC"), QStringLiteral("COM_ALIQ_INTERNA")}),
              QStringList{QStringLiteral("40|")});
}

// ============================================================ maintenance

TEST_F(Mva, AddingAnNcmSpendsItsKeyEvenWhenRefused) {
    // Asking the generator for a step of 0 reads its value without moving it. The expected keys
    // are counted from there, since the tree was inserted with literal keys.
    const int antes = Valor(QStringLiteral("SELECT GEN_ID(GEN_AA0145MVA_IT_NCM, 0) FROM RDB$DATABASE")).toInt();
    dialogos.answerNo().answerYes();
    // The refused insert takes key antes + 1 and the accepted one antes + 2, which means the key
    // is drawn before the question is asked. Gaps in the keys are therefore normal.
    EXPECT_FALSE(dm.AdicionaNcmItemMva(QStringLiteral("5"), QStringLiteral("2202")));
    EXPECT_TRUE(dm.AdicionaNcmItemMva(QStringLiteral("5"), QStringLiteral("2203")));
    EXPECT_EQ(dialogos.questions().value(0), QString::fromUtf8("Adiciona o NCM 2202 ao ítem de MVA 5 ?"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT NCM FROM AA0145MVA_IT_NCM WHERE CODIGO = ") + QString::number(antes + 2)),
              QStringLiteral("2203"));
    // Three rows of the tree plus the accepted one; the refused NCM left no row. The deletion
    // below asks as well and brings the count back to 3.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AA0145MVA_IT_NCM")), QStringLiteral("4"));
    dialogos.answerYes();
    EXPECT_TRUE(dm.ExcluiNcmItemMva(QString::number(antes + 2), QStringLiteral("2203")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AA0145MVA_IT_NCM")), QStringLiteral("3"));
}

TEST_F(Mva, ReuseResetEmptiesTheTableAndItsGenerator) {
    // The tree's literal key did not move the generator, so it is set by hand to a value that a
    // reset must visibly change.
    Sql("SET GENERATOR GEN_AA0150MVA_SUBIT_REUSO TO 12");
    dialogos.answerNo();
    EXPECT_FALSE(dm.ZeraReusoSubitensMva());
    // Answering no leaves the row in place and the call returns false.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AA0150MVA_SUBIT_REUSO")), QStringLiteral("1"));
    dialogos.answerYes();
    EXPECT_TRUE(dm.ZeraReusoSubitensMva());
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM AA0150MVA_SUBIT_REUSO")), QStringLiteral("0"));
    // With the generator back at 0 the next key drawn is 1, so new reuse sets are numbered from
    // the start again.
    EXPECT_EQ(Valor(QStringLiteral("SELECT GEN_ID(GEN_AA0150MVA_SUBIT_REUSO, 0) FROM RDB$DATABASE")),
              QStringLiteral("0"));
}

TEST_F(Mva, NamedGeneratorGivesConsecutiveValues) {
    const int a = dm.ProximoCodigoGen(QStringLiteral("GEN_AA0145MVA_IT_NCM"));
    EXPECT_EQ(dm.ProximoCodigoGen(QStringLiteral("GEN_AA0145MVA_IT_NCM")), a + 1);
    // Asking by generator name and asking by table draw from the same generator, so the values go
    // on without a gap: a, a + 1, a + 2.
    EXPECT_EQ(dm.ProximoCodigo(Geralbrevanton::AA0145MVA_IT_NCM), a + 2);
}

}  // namespace
