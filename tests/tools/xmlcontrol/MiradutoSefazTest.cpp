// The control window's pages of the tax authority's data, each reached from
// its button of the first page: the key lists of a month (typed, imported
// from CSV, deleted), the CSV reader, the spreadsheets, the typed monthly
// totals and the taken keys with their month change.

#include "MiradutoFixture.h"

#include "common/ReservaImportacao.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/ImportaCsvSefaz.h"
#include "tools/xmlcontrol/PaginasSefazMiraduto.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

// Drives the control window as a user would, by clicks, typed text and answered dialogs, and then
// checks the outcome in the grids, in the dialogs and in the tables read by SQL. A test starts
// from a fresh Sefaz, seeds rows with Insere and Grava, picks a month where the page needs one,
// and opens the page from its first-page button. CNPJ C owns the opened control, so rows seeded
// under 99888777000166 stand for another establishment. Keys come from K(n) and differ in their
// last 19 digits only, so ordering by CHAVE is ordering by n. Rows seeded behind an open page are
// seen after it is opened again.
const QString C = QStringLiteral("11222333000181");

// A 44-digit key ending in n.
QString K(int n) { return QStringLiteral("2919031122233300028155002") + QStringLiteral("%1").arg(n, 19, 10, QLatin1Char('0')); }

// The same key written in groups of four digits.
QString EmGrupos(const QString& k) {
    // A 44-digit key becomes eleven groups with ten blanks between them, 54 characters in all. The
    // separator goes before each group but the first, so the text neither starts nor ends with a
    // blank.
    QString r;
    for (int i = 0; i < k.size(); i += 4) r += (i ? QStringLiteral(" ") : QString()) + k.mid(i, 4);
    return r;
}

// One control database, its data module and its window, built anew for each test so that no stored
// key or remembered folder passes from one test to the next. The window is built last and torn
// down first, because it works on the module and the database.
struct Sefaz {
    Sefaz() {
        // The control must be open before the window is built on the next line. The module lands
        // in m, which this object owns.
        miradutoteste::AbreControle(p, m, C);
        w = std::make_unique<miraduto::TFrMiraduto>();
        p.dialogos.clear();  // the new database's message
    }
    ~Sefaz() {
        // The window goes while the module and the database are still alive. The global pointer
        // and the current service outlive this object, so they are emptied here; otherwise the
        // next test would start with a pointer to the module that m is about to destroy.
        w.reset();
        miraduto::dmarquivos = nullptr;
        miraduto::ServicoAtual.Limpa();
    }
    // Each row comes back as one text with its columns joined by " | ". A column left unset gives
    // an empty piece, which is why some expected rows end in a separator.
    QStringList Sql(const QString& sql) { return Linhas(p.Banco(), sql); }
    // Statements on the window's own connection, committed.
    void Grava(const QStringList& comandos) {
        for (const QString& c : comandos) p.db->EnviaComandoDb(c);
    }
    // The named columns of every row of a grid, joined by " | ".
    static QStringList Grade(ui::DBGrid* g, const QStringList& colunas) {
        QStringList r;
        fb::Query* q = g->DataSet();
        // A grid with no query, or with a closed one, gives an empty list, the same result as an
        // open query without rows. A test that must tell them apart needs another check, such as
        // the quantity label.
        if (!q || !q->Active()) return r;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList l;
            for (const QString& c : colunas) l << std::as_const(*q).FieldByName(c).AsString().trimmed();
            r << l.join(QStringLiteral(" | "));
        }
        // The walk moves the grid's own dataset, not a copy, so the cursor ends on the first row.
        // A test that needs another current row must position it after calling Grade.
        q->First();
        return r;
    }
    // Takes the list by value, so the caller's order is kept. Used on both sides of a comparison
    // where the grid's row order is not part of what is checked.
    static QStringList Ordenada(QStringList l) {
        l.sort();
        return l;
    }
    QString Arquivo(const QString& nome, const QByteArray& bytes) {
        const QString c = QDir::toNativeSeparators(pasta.file(nome));
        // The qualified name is needed: inside this struct the member Grava, which runs SQL, hides
        // the free function that writes bytes to a file.
        miradutoteste::Grava(c, bytes);
        return c;
    }
    void Digita(QLineEdit* e, const QString& texto) {
        // Setting the text alone does not submit it; the Return key sent to the same box does. The
        // text replaces whatever an earlier refusal left there.
        e->setText(texto);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // The combo's index is the month number, so Mes(3) makes TextoMesAno give 03/2019. No test
    // sets the year.
    void Mes(int mes) { w->ComboBox1->setCurrentIndex(mes); }

    // Members are destroyed in reverse order: the module goes before the folder, and the program
    // with its database goes last. Keep p first when adding members.
    Programa p;
    testsupport::TempFolder pasta;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    std::unique_ptr<miraduto::TFrMiraduto> w;
};

QString Insere(const QString& tabela, const QString& chave, const QString& cnpj, int ano, int mes) {
    // The first call fills %1 to %3 in one pass, then each number takes the lowest marker left,
    // the year %4 and the month %5. The key is quoted and the CNPJ is not, so the CNPJ must be
    // digits. CONTROLE stays unset.
    return QStringLiteral("INSERT INTO %1 (CHAVE, CNPJ, ANO, MES) VALUES ('%2', %3, %4, %5)")
        .arg(tabela, chave, cnpj)
        .arg(ano)
        .arg(mes);
}

}  // namespace

// ------------------------------------------------------------- typed keys

TEST(MiradutoChavesSefaz, TypedKeysAreStoredAsTheir44DigitsOrRefusedWithTheirMessage) {
    Sefaz s;
    // A key filed among the entries of another CNPJ.
    s.Grava({Insere("A1_CHAVESXML_1", K(9), "99888777000166", 2018, 7)});
    // The month has to be chosen before the button is clicked; with none chosen the page does not
    // open and the window says "indique o MES".
    s.Mes(3);
    EXPECT_EQ(s.w->TextoMesAno(), QStringLiteral("03/2019"));
    s.w->Button1->click();
    ASSERT_EQ(s.w->PageControl1->ActivePageIndex(), 1);
    ASSERT_EQ(s.w->Chaves->PageControlTab2->ActivePageIndex(), 0);
    EXPECT_EQ(s.w->Chaves->Label80->text(), QStringLiteral("03/2019"));
    QLineEdit* e = s.w->Chaves->Edit1;

    // The key is cut after digits 10 and 30, with " . " and "." at the cuts. Dropping blanks and
    // dots must give the 44 digits of K(1) back, and the question asked has to show the key in
    // that form.
    const QString pontuada = K(1).left(10) + QStringLiteral(" . ") + K(1).mid(10, 20) + QStringLiteral(".") + K(1).mid(30);
    struct Caso {
        const char* nome;
        QString digitado;
        bool sim;                 // the answer to "inclui chave", when asked
        QStringList perguntas;    // questions asked
        QStringList mensagens;    // plain messages
        QStringList erros;        // error boxes
        QString caixa;            // the box afterwards
    } casos[] = {
        {"blanks and dots dropped", pontuada, true, {"inclui chave " + K(1) + "?"}, {}, {}, ""},
        {"an empty box", "", true, {}, {}, {"sem conteúdo"}, ""},
        {"no digit", "chave?", true, {}, {"digite a chave de acesso"}, {}, ""},
        {"43 digits", K(2).left(43), true, {}, {"a chave de acesso tem 44 dígitos; foram digitados 43"}, {}, K(2).left(43)},
        {"among another CNPJ's entries",
         K(9),
         true,
         {},
         {"chave " + K(9) + " já incluída em:\nCNPJ: 99888777000166\nANO: 2018\nMES: 7\n"},
         {"esta chave de acesso já foi incluída"},
         K(9)},
        {"No stores nothing", K(3), false, {"inclui chave " + K(3) + "?"}, {}, {}, ""},
    };
    // The cases share one window and one table, so their order matters. The first stores K(1); of
    // the others none may store anything, and the table check after the loop relies on that.
    for (const Caso& c : casos) {
        s.p.dialogos.clear();
        // An answer is queued only for a case that expects a question, so none is left over to
        // answer a question of a later case.
        if (!c.perguntas.isEmpty()) s.p.dialogos.answerQuestion(c.sim);
        s.Digita(e, c.digitado);
        EXPECT_EQ(s.p.dialogos.questions(), c.perguntas) << c.nome;
        EXPECT_EQ(Erros(s.p.dialogos), c.erros) << c.nome;
        // messages() also holds the texts of the error boxes. Each expected error is taken out
        // once, so what is left are the plain messages, and an error shown twice would still be
        // noticed.
        QStringList mensagens = s.p.dialogos.messages();
        for (const QString& erro : c.erros) mensagens.removeOne(erro);
        EXPECT_EQ(mensagens, c.mensagens) << c.nome;
        // The text stays in the box after a key of the wrong length or one already filed, and goes
        // after a stored key, a No or a text without digits.
        EXPECT_EQ(e->text(), c.caixa) << c.nome;
    }
    // K(9) keeps its one row under the other CNPJ, which shows that a key is unique in the whole
    // entries table and not per establishment.
    EXPECT_EQ(s.Sql("SELECT CHAVE, CNPJ, ANO, MES, CONTROLE FROM A1_CHAVESXML_1 ORDER BY CHAVE"),
              (QStringList{K(1) + " | " + C + " | 2019 | 3 | ", K(9) + " | 99888777000166 | 2018 | 7 | "}));
    EXPECT_EQ(Sefaz::Grade(s.w->Chaves->DBGrid1, {"CHAVE"}), QStringList{K(1)});
    EXPECT_EQ(s.w->Chaves->Label54->text(), QStringLiteral("quantidade de registros: 1"));

    // The exits are a table of their own: the same key is taken there.
    s.w->Chaves->BitBtn1->click();
    EXPECT_EQ(s.w->PageControl1->ActivePageIndex(), 0);
    s.w->Button5->click();
    ASSERT_EQ(s.w->Chaves->PageControlTab2->ActivePageIndex(), 1);
    s.p.dialogos.clear();
    s.p.dialogos.answerYes();
    // K(9) was refused among the entries a moment ago. Taking it here shows that the check for a
    // filed key looks only at the table being written.
    s.Digita(s.w->Chaves->Edit2, K(9));
    EXPECT_EQ(s.Sql("SELECT CHAVE, CNPJ, ANO, MES FROM A2_CHAVESXML_2"), QStringList{K(9) + " | " + C + " | 2019 | 3"});
    EXPECT_EQ(Sefaz::Grade(s.w->Chaves->DBGrid11, {"CHAVE"}), QStringList{K(9)});
    EXPECT_EQ(s.w->Chaves->Label55->text(), QStringLiteral("quantidade de registros: 1"));
    EXPECT_EQ(s.m->pool().Ocupados(), 1) << "the exits grid's list only";
}

// No month is chosen here, so the four buttons must leave the first page active. The key lists and
// the spreadsheets word their message differently, hence two loops. The totals and the taken keys
// need no month; their tests open them without one.
TEST(MiradutoChavesSefaz, WithoutAMonthThePagesSaySoAndStayShut) {
    Sefaz s;
    for (QPushButton* b : {s.w->Button1, s.w->Button5}) {
        // Messages pile up across clicks, so they are cleared to let the comparison see the answer
        // to this click alone.
        s.p.dialogos.clear();
        b->click();
        EXPECT_EQ(s.p.dialogos.messages(), QStringList{"indique o MES"});
        EXPECT_EQ(s.w->PageControl1->ActivePageIndex(), 0);
    }
    for (QPushButton* b : {s.w->Button25, s.w->Button26}) {
        s.p.dialogos.clear();
        b->click();
        EXPECT_EQ(s.p.dialogos.messages(), QStringList{"selecione o mes"});
        EXPECT_EQ(s.w->PageControl1->ActivePageIndex(), 0);
    }
}

TEST(MiradutoChavesSefaz, DeletingAsksOnlyAboutARowThatIsThere) {
    Sefaz s;
    s.Mes(3);
    s.w->Button1->click();
    s.w->Chaves->Button24->click();
    EXPECT_TRUE(s.p.dialogos.shown().isEmpty()) << "an empty list: nothing asked, nothing said";

    // These rows are written without the page knowing. The button is clicked again so that the
    // list is read anew; until then it would still be the empty one.
    s.Grava({Insere("A1_CHAVESXML_1", K(1), C, 2019, 3), Insere("A1_CHAVESXML_1", K(2), C, 2019, 3)});
    s.w->Button1->click();
    fb::Query* q = s.w->Chaves->DBGrid1->DataSet();
    q->First();
    // The key is kept before the deletion, because the row it is read from will be gone. The
    // list's order is not assumed: whichever key is current is the one to be named and deleted,
    // and the other must remain.
    const QString atual = std::as_const(*q).FieldByName("CHAVE").AsString();
    // A No must leave both rows and the cursor as they were, since the second click is expected to
    // ask about the same key.
    s.p.dialogos.answerNo();
    s.w->Chaves->Button24->click();
    EXPECT_EQ(s.Sql("SELECT COUNT(*) FROM A1_CHAVESXML_1"), QStringList{"2"});
    s.p.dialogos.clear();
    s.p.dialogos.answerYes();
    s.w->Chaves->Button24->click();
    EXPECT_EQ(s.p.dialogos.questions(), QStringList{"exclui registro cuja chave é " + atual + "?"});
    EXPECT_EQ(s.p.dialogos.messages(), QStringList{"registro excluido"});
    EXPECT_EQ(s.Sql("SELECT CHAVE FROM A1_CHAVESXML_1"), QStringList{atual == K(1) ? K(2) : K(1)});
    EXPECT_EQ(s.w->Chaves->Label54->text(), QStringLiteral("quantidade de registros: 1"));
}

// ------------------------------------------------------- keys read from CSV

TEST(MiradutoChavesSefaz, KeyFileStoresEachGoodLineUnderItsOwnMonthAndNamesTheRefusedOnes) {
    Sefaz s;
    s.Grava({Insere("A1_CHAVESXML_1", K(1), C, 2019, 3)});
    const QString arquivo = s.Arquivo(QStringLiteral("csv/chaves.csv"),
                                      "NUM;CNPJ;NOME;DATA;VALOR;CHAVE;UF\r\n"
                                      "1;1;a;05/03/2019;1,00;" + K(1).toLatin1() + ";BA\r\n"
                                      "2;1;b;05/03/2019;1,00\r\n"
                                      "3;1;c;31/02/2019;1,00;" + K(3).toLatin1() + ";BA\r\n"
                                      "4;1;d;10/04/2019 10:20:00;1,00;" + EmGrupos(K(4)).toLatin1() + ";BA\r\n"
                                      "5;1;e;15/11/2018;1,00;" + K(5).toLatin1() + ";BA\r\n");
    s.Mes(3);
    s.w->Button1->click();
    s.p.dialogos.answerOpenFile(arquivo);
    s.w->Chaves->Button16->click();
    ASSERT_TRUE(Erros(s.p.dialogos).isEmpty()) << Erros(s.p.dialogos).join('\n');
    EXPECT_EQ(s.p.dialogos.shown().first().folder, Rotinasgerais::DiretorioAplicacao()) << "no folder remembered yet";
    // This is a reference to the page's own member, which the next import on the page replaces, so
    // it must be read before Button22 is clicked below.
    const miraduto::ResultadoCsvSefaz& r = s.w->Chaves->UltimaImportacao;
    EXPECT_EQ(r.lidos, 5);
    EXPECT_EQ(r.jaExistiam, 1);
    EXPECT_EQ(r.importados, 2);
    ASSERT_EQ(r.recusadas.size(), 2);
    EXPECT_TRUE(r.recusadas[0].startsWith("linha 3: ")) << r.recusadas[0];
    EXPECT_TRUE(r.recusadas[1].startsWith("linha 4: ")) << r.recusadas[1];
    EXPECT_TRUE(r.recusadas[1].contains("31/02/2019")) << r.recusadas[1];
    EXPECT_EQ(s.p.dialogos.messages().last(),
              "5 registros lidos\n1 não importados pois já existiam\n2 importados\n2 recusados\n" + r.recusadas.join('\n'));
    // The month comes from each line's date, not from the combo: K(4) goes to 4/2019 and K(5) to
    // 11/2018 although March is chosen. The combo decides only what the grid lists.
    EXPECT_EQ(s.Sql("SELECT CHAVE, CNPJ, ANO, MES FROM A1_CHAVESXML_1 ORDER BY CHAVE"),
              (QStringList{K(1) + " | " + C + " | 2019 | 3", K(4) + " | " + C + " | 2019 | 4",
                           K(5) + " | " + C + " | 2018 | 11"}));
    EXPECT_EQ(Sefaz::Grade(s.w->Chaves->DBGrid1, {"CHAVE"}), QStringList{K(1)}) << "the combo's month is shown";
    // The folder of the chosen file is remembered in the ini file with forward slashes, hence the
    // conversion of the expected path.
    EXPECT_EQ(ini::IniFile(s.p.Cfg()).ReadString("DIRETORIOS", "CSV_ENTRADAS", QString()), QDir::fromNativeSeparators(s.pasta.file("csv")));

    // The exits page writes the exits table and starts in its own folder.
    s.w->Chaves->BitBtn1->click();
    s.w->Button5->click();
    s.p.dialogos.clear();
    s.p.dialogos.answerOpenFile(arquivo);
    s.w->Chaves->Button22->click();
    EXPECT_EQ(s.p.dialogos.shown().first().folder, Rotinasgerais::DiretorioAplicacao());
    // The same file gives three here because K(1) was filed among the entries only, and the exits
    // table is still empty.
    EXPECT_EQ(s.w->Chaves->UltimaImportacao.importados, 3);
    EXPECT_EQ(s.Sql("SELECT COUNT(*) FROM A2_CHAVESXML_2"), QStringList{"3"});
    EXPECT_EQ(s.m->pool().Ocupados(), 1);
}

// The refusals of the reading, of the values and of the database come in
// the order of their lines, the file read a record at a time.
TEST(MiradutoChavesSefaz, ALineTheDatabaseRefusesIsNamedAndTheOthersAreStored) {
    Sefaz s;
    // The constraint makes the database itself turn down K(2), a line that passes every check made
    // before the insert. That is the only way to reach a refusal at that stage with a well-formed
    // line.
    s.Grava({QStringLiteral("ALTER TABLE A1_CHAVESXML_1 ADD CONSTRAINT CK_TESTE_CHAVE CHECK (CHAVE <> '%1')").arg(K(2))});
    QByteArray csv = "cabecalho\r\n";
    csv += "1;2;3;01/05/2019;5;" + K(1).toLatin1() + "\r\n";
    csv += "1;2;3;01/05/2019;5\r\n";                                // line 3: no key, refused by the reading
    csv += "1;2;3;02/05/2019;5;" + K(2).toLatin1() + "\r\n";         // line 4: refused by the database
    csv += "1;2;3;31/02/2019;5;" + K(4).toLatin1() + "\r\n";         // line 5: no such date
    csv += "1;2;3;03/05/2019;5;" + K(3).toLatin1() + "\r\n";
    const QString arquivo = s.Arquivo(QStringLiteral("k.csv"), csv);
    s.Mes(5);
    s.w->Button1->click();
    s.p.dialogos.answerOpenFile(arquivo);
    s.w->Chaves->Button16->click();
    ASSERT_TRUE(Erros(s.p.dialogos).isEmpty()) << Erros(s.p.dialogos).join('\n');
    const miraduto::ResultadoCsvSefaz& r = s.w->Chaves->UltimaImportacao;
    EXPECT_EQ(r.importados, 2);
    EXPECT_EQ(r.lidos, 5);
    ASSERT_EQ(r.recusadas.size(), 3);
    EXPECT_TRUE(r.recusadas[0].startsWith("linha 3: ")) << r.recusadas[0];
    EXPECT_TRUE(r.recusadas[1].startsWith("linha 4: recusada pelo banco de dados: ")) << r.recusadas[1];
    // The database's own text is carried in the refusal, so the name of the constraint that was
    // broken reaches the user.
    EXPECT_TRUE(r.recusadas[1].contains("CK_TESTE_CHAVE")) << r.recusadas[1];
    EXPECT_TRUE(r.recusadas[2].startsWith("linha 5: ")) << r.recusadas[2];
    EXPECT_TRUE(r.recusadas[2].contains("31/02/2019")) << r.recusadas[2];
    // K(3) comes after the refused lines and is still stored, and K(1) before them is kept: a
    // refusal by the database undoes its own line and no other.
    EXPECT_EQ(s.Sql("SELECT CHAVE FROM A1_CHAVESXML_1 ORDER BY CHAVE"), (QStringList{K(1), K(3)}));
    EXPECT_EQ(Sefaz::Grade(s.w->Chaves->DBGrid1, {"CHAVE"}).size(), 2);
}

TEST(MiradutoChavesSefaz, EscLeadsEachPageBackToTheFirst) {
    Sefaz s;
    // Needed by the first four buttons of the loop, which do not open their page without a month.
    s.Mes(3);
    for (QPushButton* b : {s.w->Button1, s.w->Button5, s.w->Button26, s.w->Button25, s.w->BitBtn17, s.w->BitBtn3}) {
        b->click();
        // Without this check a button that failed to open its page would pass the Esc check below,
        // as the first page would be active all along.
        ASSERT_NE(s.w->PageControl1->ActivePageIndex(), 0) << b->text();
        QTest::keyClick(s.w.get(), Qt::Key_Escape);
        EXPECT_EQ(s.w->PageControl1->ActivePageIndex(), 0) << b->text();
    }
    EXPECT_EQ(s.m->pool().Ocupados(), 0) << "each page's list released on the way back";
    EXPECT_TRUE(Erros(s.p.dialogos).isEmpty()) << Erros(s.p.dialogos).join('\n');
}

// ------------------------------------------------------------- spreadsheets

namespace {

QString LinhaEnt(int numero, const QString& nome, const QString& data, const QString& valor, const QString& chave) {
    // The row has nine fields, of which the CNPJ, the state, the situation and the type are fixed.
    // The four texts are filled in one pass, so a percent sign in one of them would not be taken
    // for a marker.
    return QStringLiteral("%1;12.345.678/0001-95;%2;%3;%4;%5;BA;Autorizada;Compra").arg(numero).arg(nome, data, valor, chave);
}

const QStringList kPlanilhaEnt = {
    QStringLiteral("NUMERO;CNPJ;NOME;DATA;VALOR;CHAVE;UF;SITUACAO;TIPO"),
    LinhaEnt(123, QString::fromUtf8("Fornecedor Ação Ltda"), "05/03/2019", "1.234,56", K(1)),
    LinhaEnt(124, "Outro", "20/03/2019", "0,5", K(2)),
    LinhaEnt(125, "Terceiro", "02/04/2019", "10,00", K(3)),
    LinhaEnt(126, "Quarto", "06/03/2019", "12.50", K(4)),
    LinhaEnt(127, " ", "07/03/2019", "1,00", K(5)),
    LinhaEnt(128, "Antigo", "05/03/2018", "2,00", K(6)),
    LinhaEnt(129, "Longo", "08/03/2019", "3,00", K(7)).replace(";BA;", ";BAHIA-BRASIL;"),
};

enum class Codificacao { Cp1252, Utf8, Utf8ComMarca };

QByteArray Codifica(const QStringList& linhas, Codificacao c) {
    // Lines ended by CR LF.
    const QString texto = linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    switch (c) {
        case Codificacao::Cp1252: return text::Cp1252::encode(texto);
        case Codificacao::Utf8: return texto.toUtf8();
        case Codificacao::Utf8ComMarca: break;
    }
    // Reached by the marked form only, whose case breaks out of the switch. The three bytes stand
    // before the header's first field, and the import must give the same rows with them as
    // without.
    return "\xEF\xBB\xBF" + texto.toUtf8();
}

// Carries only the parameter; each run builds its own Sefaz, so the three encodings do not see
// each other's rows.
class MiradutoPlanilhaSefaz : public ::testing::TestWithParam<Codificacao> {};

}  // namespace

TEST_P(MiradutoPlanilhaSefaz, EntriesSpreadsheetStoresItsValuesAndTheMonthListSelectsByIssueDate) {
    Sefaz s;
    const QString arquivo = s.Arquivo(QStringLiteral("ent.csv"), Codifica(kPlanilhaEnt, GetParam()));
    s.Mes(3);
    s.w->Button26->click();
    ASSERT_EQ(s.w->PageControl1->ActivePageIndex(), 10);
    s.p.dialogos.answerOpenFile(arquivo);
    s.w->Planilhas->Button28->click();
    ASSERT_TRUE(Erros(s.p.dialogos).isEmpty()) << Erros(s.p.dialogos).join('\n');
    const miraduto::ResultadoCsvSefaz& r = s.w->Planilhas->UltimaImportacao;
    // Seven data lines are four stored plus three refused. The header is not counted as read,
    // though it counts in the line numbers.
    EXPECT_EQ(r.lidos, 7);
    EXPECT_EQ(r.jaExistiam, 0);
    EXPECT_EQ(r.importados, 4);
    ASSERT_EQ(r.recusadas.size(), 3);
    // The comma is the decimal mark: "1.234,56" is stored as 1234,56 and "0,5" as 0,50, while
    // "12.50" is refused rather than read as 1250 or as 12,50.
    EXPECT_EQ(r.recusadas[0], QStringLiteral("linha 5: campo 5 (VALOR): '12.50' não é um número de até 2 casas decimais"));
    EXPECT_TRUE(r.recusadas[1].startsWith("linha 6: ") && r.recusadas[1].contains("NOME_EMIT")) << r.recusadas[1];
    EXPECT_EQ(r.recusadas[2], QStringLiteral("linha 8: campo 7 (UF_EMIT): texto de 12 caracteres, a coluna guarda até 10: 'BAHIA-BRASIL'"));

    // The length of TIPO_OPERACAO is asked for because a stray character at the end is hard to see
    // in a joined row. It is the line's last field, and "Compra" has 6 letters, so a CR kept from
    // the line end would give 7.
    EXPECT_EQ(s.Sql("SELECT CHAVE, CNPJ, NUMERO_NF, CNPJ_EMIT, NOME_EMIT, UF_EMIT, DATA_EMISSAO, "
                    "REPLACE(CAST(VALOR AS VARCHAR(20)), '.', ','), SITUACAO, "
                    "TIPO_OPERACAO, ANO, MES, CONTROLE, CHAR_LENGTH(TIPO_OPERACAO) FROM A131_PLAN_SEFAZ_ENT ORDER BY CHAVE"),
              (QStringList{K(1) + " | " + C + QString::fromUtf8(" | 123 | 12345678000195 | Fornecedor Ação Ltda | BA | "
                                                                  "05/03/2019 | 1234,56 | Autorizada | Compra | 2019 | 3 |  | 6"),
                           K(2) + " | " + C + " | 124 | 12345678000195 | Outro | BA | 20/03/2019 | 0,50 | Autorizada | Compra | 2019 | 3 |  | 6",
                           K(3) + " | " + C + " | 125 | 12345678000195 | Terceiro | BA | 02/04/2019 | 10,00 | Autorizada | Compra | 2019 | 4 |  | 6",
                           K(6) + " | " + C + " | 128 | 12345678000195 | Antigo | BA | 05/03/2018 | 2,00 | Autorizada | Compra | 2018 | 3 |  | 6"}));
    // March of 2019 only, by issue date: a row issued in April whose MES
    // column says March stays out.
    s.Grava({QStringLiteral("INSERT INTO A131_PLAN_SEFAZ_ENT (CHAVE, CNPJ, NUMERO_NF, CNPJ_EMIT, NOME_EMIT, UF_EMIT, "
                            "DATA_EMISSAO, VALOR, SITUACAO, TIPO_OPERACAO, ANO, MES) VALUES ('%1', %2, 1, 2, 'x', 'BA', "
                            "'2019-04-02', 1, 'A', 'V', 2019, 3)")
                 .arg(K(8), C)});
    s.w->Planilhas->BitBtn29->click();
    s.w->Button26->click();
    // K(3) and K(8) were issued in April and K(6) in March of 2018, so two of the five stored rows
    // remain. K(8) has MES 3 in its columns and would appear if the list went by them.
    EXPECT_EQ(Sefaz::Grade(s.w->Planilhas->GradeEntradas, {"CHAVE"}), (QStringList{K(1), K(2)}));
    EXPECT_EQ(s.w->Planilhas->LabelQtdEntradas->text(), QStringLiteral("quantidade de registros: 2"));
    EXPECT_EQ(s.w->Planilhas->LabelMesAno->text(), QStringLiteral("03/2019"));

    // The same file again: the stored lines are already there.
    s.p.dialogos.clear();
    s.p.dialogos.answerOpenFile(arquivo);
    s.w->Planilhas->Button28->click();
    EXPECT_EQ(s.w->Planilhas->UltimaImportacao.lidos, 7);
    // 7 read = 4 already there + 3 refused. The table keeps its 5 rows, which are the four of the
    // file and the one seeded above.
    EXPECT_EQ(s.w->Planilhas->UltimaImportacao.jaExistiam, 4);
    EXPECT_EQ(s.w->Planilhas->UltimaImportacao.importados, 0);
    EXPECT_EQ(s.w->Planilhas->UltimaImportacao.recusadas.size(), 3) << "the refused lines are refused again";
    EXPECT_EQ(s.Sql("SELECT COUNT(*) FROM A131_PLAN_SEFAZ_ENT"), QStringList{"5"});
    EXPECT_EQ(s.p.dialogos.shown().first().folder, QDir::fromNativeSeparators(s.pasta.path()));
}

// Without this the parameterized test would have no runs. Each value runs the whole test once.
INSTANTIATE_TEST_SUITE_P(Codificacoes, MiradutoPlanilhaSefaz,
                         ::testing::Values(Codificacao::Cp1252, Codificacao::Utf8, Codificacao::Utf8ComMarca));

TEST(MiradutoPlanilhaSefazLeitura, ANulLineAndACutLastLineAreRefusedNamingTheLineAndAWholeLastLineIsNamed) {
    Sefaz s;
    s.Mes(3);
    s.w->Button26->click();
    ASSERT_EQ(s.w->PageControl1->ActivePageIndex(), 10);
    const QByteArray cabecalho = "NUMERO;CNPJ;NOME;DATA;VALOR;CHAVE;UF;SITUACAO;TIPO";
    // Builds one good line and leaves its end off, so that each case chooses how the line ends or
    // where it is cut. The NUL is put in afterwards in place of "#", because a name given as a C
    // string would stop at it. It falls on byte 27: 22 bytes up to the second ";", then "Forn".
    const auto linha = [](int n, const char* nome, const char* tipo) {
        return QStringLiteral("%1;12.345.678/0001-95;%2;05/03/2019;1,00;%3;BA;Autorizada;%4")
            .arg(n)
            .arg(QLatin1String(nome), K(n), QLatin1String(tipo))
            .toLatin1();
    };
    // The line is 3 in every case because the doubtful line always follows the header and one good
    // line. The second text is added only when the line was left out for lack of fields.
    const QString semFim = QStringLiteral("linha 3: última linha sem fim de linha: o arquivo pode estar cortado");
    const QString deFora = QStringLiteral("; a linha ficou de fora, as anteriores foram lidas");
    // A refused line counts as read, but a last line cut short of its fields does not: the NUL
    // case expects 2 read and 1 stored, the cut name 1 read and 1 stored. The first is listed
    // under recusadas, the second under avisos.
    struct Caso {
        const char* nome;
        QByteArray bytes;
        int lidos, importados;
        QStringList recusadas, avisos;
        QStringList gravadas;  // NOME_EMIT | TIPO_OPERACAO of the file's keys
    } casos[] = {
        {"a NUL in a name",
         cabecalho + "\r\n" + linha(11, "Bom", "Compra") + "\r\n" + QByteArray(linha(12, "Forn#ecedor", "Compra")).replace('#', '\0') + "\r\n",
         2, 1, {"linha 3: byte NUL na posição 27"}, {}, {"Bom | Compra"}},
        // Nothing tells a text whole: the last taken, its line named.
        {"a last line cut inside its last field",
         cabecalho + "\r\n" + linha(21, "Bom", "Compra") + "\r\n" + linha(22, "Outro", "Com"),
         2, 2, {}, {semFim}, {"Bom | Compra", "Outro | Com"}},
        // Cut short of its fields: left out and named, no refusal.
        {"a last line cut inside an earlier field",
         cabecalho + "\r\n" + linha(31, "Bom", "Compra") + "\r\n" + "32;12.345.678/0001-95;Terc",
         1, 1, {}, {"linha 3: 3 campo(s), o leiaute pede 9\n" + semFim + deFora}, {"Bom | Compra"}},
        // The format ends a line with its last field, no ";" after it.
        {"a whole last line without its end",
         cabecalho + "\r\n" + linha(41, "Bom", "Compra") + "\r\n" + linha(42, "Outro", "Venda"),
         2, 2, {}, {semFim}, {"Bom | Compra", "Outro | Venda"}},
        {"lines ended by CR alone", cabecalho + "\r" + linha(51, "Bom", "Compra") + "\r" + linha(52, "Outro", "Venda") + "\r",
         2, 2, {}, {}, {"Bom | Compra", "Outro | Venda"}},
        {"lines ended by LF CR", cabecalho + "\n\r" + linha(61, "Bom", "Compra") + "\n\r" + linha(62, "Outro", "Venda") + "\n\r",
         2, 2, {}, {}, {"Bom | Compra", "Outro | Venda"}},
        {"an empty file", "", 0, 0, {}, {}, {}},
        {"a last line cut inside its amount",
         cabecalho + "\r\n" + linha(81, "Bom", "Compra") + "\r\n" + "82;12.345.678/0001-95;Outro;05/03/2019;1,0",
         1, 1, {}, {"linha 3: 5 campo(s), o leiaute pede 9\n" + semFim + deFora}, {"Bom | Compra"}},
    };
    // Ties each case to its keys: the first uses K(11) and K(12), the next K(21) and K(22), up to
    // K(81) and K(82). The empty file takes the 71 step though it holds no key. A case added in
    // the middle shifts the keys that all later ones must be written with.
    int base = 11;
    for (const Caso& c : casos) {
        s.p.dialogos.clear();
        s.p.dialogos.answerOpenFile(s.Arquivo(QStringLiteral("leitura%1.csv").arg(base), c.bytes));
        s.w->Planilhas->Button28->click();
        EXPECT_TRUE(Erros(s.p.dialogos).isEmpty()) << c.nome << Erros(s.p.dialogos).join('\n').toStdString();
        const miraduto::ResultadoCsvSefaz& r = s.w->Planilhas->UltimaImportacao;
        EXPECT_EQ(r.lidos, c.lidos) << c.nome;
        EXPECT_EQ(r.importados, c.importados) << c.nome;
        EXPECT_EQ(r.recusadas, c.recusadas) << c.nome;
        EXPECT_EQ(r.avisos, c.avisos) << c.nome;
        // The count of existing keys is fixed at 0 because no key is used by two cases. The
        // summary lists the refusals first and the notices after them, one to a line, though a
        // notice may itself hold a line break.
        QString resumo = QStringLiteral("%1 registros lidos\n0 não importados pois já existiam\n%2 importados\n%3 recusados")
                             .arg(c.lidos)
                             .arg(c.importados)
                             .arg(c.recusadas.size());
        for (const QString& t : c.recusadas + c.avisos) resumo += QLatin1Char('\n') + t;
        // Stops the test here, because last() on an empty list is not allowed in Qt.
        ASSERT_FALSE(s.p.dialogos.messages().isEmpty()) << c.nome;
        EXPECT_EQ(s.p.dialogos.messages().last(), resumo) << c.nome;
        // The table keeps the rows of the earlier cases, so the query asks for the two keys of
        // this case alone.
        EXPECT_EQ(s.Sql(QStringLiteral("SELECT NOME_EMIT, TIPO_OPERACAO FROM A131_PLAN_SEFAZ_ENT WHERE CHAVE IN ('%1', '%2') "
                                       "ORDER BY CHAVE")
                            .arg(K(base), K(base + 1))),
                  c.gravadas)
            << c.nome;
        base += 10;
    }
}

// Each line is decoded by what it holds: a file whose lines are UTF-8 but
// one written in cp1252 stores every name as it was written, the UTF-8
// lines named in the summary.
TEST(MiradutoPlanilhaSefazLeitura, EachLineIsDecodedByItsOwnBytes) {
    Sefaz s;
    s.Mes(3);
    s.w->Button26->click();
    const QByteArray bytes = QStringLiteral("NUMERO;CNPJ;NOME;DATA;VALOR;CHAVE;UF;SITUACAO;TIPO\r\n").toLatin1() +
                             LinhaEnt(71, QString::fromUtf8("JOÃO"), "05/03/2019", "1,00", K(71)).toUtf8() + "\r\n" +
                             text::Cp1252::encode(LinhaEnt(72, QString::fromUtf8("AÇÃO"), "05/03/2019", "2,00", K(72))) +
                             "\r\n" +
                             LinhaEnt(73, QString::fromUtf8("Łódź → São"), "05/03/2019", "3,00", K(73)).toUtf8() + "\r\n";
    s.p.dialogos.answerOpenFile(s.Arquivo(QStringLiteral("mista.csv"), bytes));
    s.w->Planilhas->Button28->click();
    ASSERT_TRUE(Erros(s.p.dialogos).isEmpty()) << Erros(s.p.dialogos).join('\n');
    const miraduto::ResultadoCsvSefaz& r = s.w->Planilhas->UltimaImportacao;
    EXPECT_EQ(r.importados, 2);
    // A character the column's code page cannot hold refuses its line.
    ASSERT_EQ(r.recusadas.size(), 1);
    EXPECT_TRUE(r.recusadas[0].startsWith(QStringLiteral("linha 4: campo 3 (NOME_EMIT): "))) << r.recusadas[0];
    EXPECT_EQ(r.avisos, QStringList{text::AvisoLinhasUtf8(2)});
    EXPECT_EQ(s.Sql(QStringLiteral("SELECT NOME_EMIT FROM A131_PLAN_SEFAZ_ENT ORDER BY CHAVE")),
              (QStringList{QString::fromUtf8("JOÃO"), QString::fromUtf8("AÇÃO")}));
    EXPECT_TRUE(s.p.dialogos.messages().last().startsWith(
        QStringLiteral("3 registros lidos\n0 não importados pois já existiam\n2 importados\n1 recusados\n")))
        << s.p.dialogos.messages().last();
}

TEST(MiradutoPlanilhaSefazSaidas, ExitsSpreadsheetAHeaderAloneAndAKeyOfAnotherEstablishment) {
    Sefaz s;
    // A key already in another establishment's spreadsheet blocks it here.
    s.Grava({QStringLiteral("INSERT INTO A135_PLAN_SEFAZ_SAI (CHAVE, CNPJ, NUMERO_NF, CNPJ_DEST, NOME_DEST, DATA_EMISSAO, "
                            "VALOR, SITUACAO, TIPO_OPERACAO, ANO, MES) VALUES ('%1', 99888777000166, 1, 2, 'x', "
                            "'2019-03-01', 1, 'A', 'V', 2019, 3)")
                 .arg(K(7))});
    const QString so = s.Arquivo(QStringLiteral("so.csv"), "NUMERO;CNPJ;NOME;DATA;VALOR;CHAVE;SITUACAO;TIPO\r\n");
    // The exits layout has eight fields, without the state of the entries. The first row's CNPJ
    // has punctuation and the second's has none, and both forms are read. K(8) is new; K(7) is
    // held by the other establishment and counts as already there.
    const QString sai = s.Arquivo(QStringLiteral("sai.csv"),
                                  "NUMERO;CNPJ;NOME;DATA;VALOR;CHAVE;SITUACAO;TIPO\r\n"
                                  "9;98.765.432/0001-10;Cliente;12/03/2019;99,90;" + K(8).toLatin1() + ";Autorizada;Venda\r\n"
                                  "10;98765432000110;Cliente;13/03/2019;1,00;" + K(7).toLatin1() + ";Autorizada;Venda\r\n");
    s.Mes(3);
    s.w->Button25->click();
    ASSERT_EQ(s.w->Planilhas->PageControlTab11->ActivePageIndex(), 1);
    s.p.dialogos.answerOpenFile(so);
    s.w->Planilhas->Button27->click();
    EXPECT_EQ(s.p.dialogos.messages().last(),
              QStringLiteral("0 registros lidos\n0 não importados pois já existiam\n0 importados\n0 recusados"));
    // A file of another kind (a list of keys): every line refused, said in
    // one line.
    QByteArray chaves = "CHAVE\r\n";
    // The keys run K(2) to K(9), then K(1), and repeat. Each line has a single field, so it is
    // refused for its shape before the repeated keys could matter.
    for (int i = 1; i <= 179; ++i) chaves += K(i % 9 + 1).toLatin1() + "\r\n";
    s.p.dialogos.answerOpenFile(s.Arquivo(QStringLiteral("chaves.csv"), chaves));
    s.w->Planilhas->Button27->click();
    EXPECT_TRUE(s.p.dialogos.messages().last().startsWith(
        QStringLiteral("179 registros lidos, todos recusados: o arquivo não é do tipo esperado (linha 2")))
        << s.p.dialogos.messages().last().toStdString();
    // With everything refused, the summary must not list 179 refusals; it names one line and stays
    // on one line itself.
    EXPECT_FALSE(s.p.dialogos.messages().last().contains('\n'));
    s.p.dialogos.answerOpenFile(sai);
    s.w->Planilhas->Button27->click();
    EXPECT_EQ(s.p.dialogos.messages().last(),
              QStringLiteral("2 registros lidos\n1 não importados pois já existiam\n1 importados\n0 recusados"));
    EXPECT_EQ(s.Sql("SELECT CHAVE, CNPJ, NUMERO_NF, CNPJ_DEST, NOME_DEST, DATA_EMISSAO, REPLACE(CAST(VALOR AS VARCHAR(20)), '.', ','), "
                    "SITUACAO, TIPO_OPERACAO, "
                    "ANO, MES FROM A135_PLAN_SEFAZ_SAI WHERE CNPJ = 11222333000181"),
              QStringList{K(8) + " | " + C + " | 9 | 98765432000110 | Cliente | 12/03/2019 | 99,90 | Autorizada | Venda | 2019 | 3"});
    EXPECT_EQ(Sefaz::Grade(s.w->Planilhas->GradeSaidas, {"CHAVE"}), QStringList{K(8)}) << "the other establishment's row stays out";
    // Each direction remembers its own folder: an import of exits leaves the entries' setting
    // empty.
    EXPECT_EQ(ini::IniFile(s.p.Cfg()).ReadString("DIRETORIOS", "CSV_SAIDAS", QString()), QDir::fromNativeSeparators(s.pasta.path()));
    EXPECT_TRUE(ini::IniFile(s.p.Cfg()).ReadString("DIRETORIOS", "CSV_ENTRADAS", QString()).isEmpty());
}

// ----------------------------------------------------------- typed totals

TEST(MiradutoTotaisSefaz, TheTwelveMonthsAreMadeOnceAndAQuantityIsAWholeNumber) {
    Sefaz s;
    // A row of another establishment and year. It must not be taken for one of the twelve months
    // to be made, nor be shown while the page's two boxes are checked.
    s.Grava({QStringLiteral("INSERT INTO A4_TOT_CHAVES_SEFAZ (CNPJ, ANO, MES, QUANTIDADE) VALUES (99888777000166, 2018, 5, 4)")});
    const QString nossas = QStringLiteral("SELECT MES, QUANTIDADE FROM A4_TOT_CHAVES_SEFAZ WHERE CNPJ = 11222333000181 AND "
                                          "ANO = 2019 ORDER BY MES");
    s.w->BitBtn17->click();
    ASSERT_EQ(s.w->PageControl1->ActivePageIndex(), 7);
    QStringList zeros;
    for (int m = 1; m <= 12; ++m) zeros << QStringLiteral("%1 | 0").arg(m);
    EXPECT_EQ(s.Sql(nossas), zeros);
    miraduto::PaginaTotaisSefaz& t = *s.w->Totais;
    EXPECT_EQ(Sefaz::Grade(t.DBGrid10, {"CNPJ", "ANO"}).size(), 12);

    // March edited through the grid's double click.
    const auto EditaMarco = [&](const QString& mostrada) {
        // Leaves the dataset on March and then emits the signal with an empty index, so the edit
        // works on the dataset's current row. A failed ASSERT inside the lambda returns from the
        // lambda only, not from the test.
        fb::Query* q = t.DBGrid10->DataSet();
        for (q->First(); !q->Eof() && std::as_const(*q).FieldByName("MES").AsInteger() != 3; q->Next()) {
        }
        ASSERT_FALSE(q->Eof());
        emit t.DBGrid10->doubleClicked(QModelIndex());
        ASSERT_FALSE(t.GroupBox5->isHidden());
        EXPECT_EQ(t.Edit10->text(), mostrada);
    };
    EditaMarco("0");
    t.Edit10->setText(QStringLiteral("57"));
    t.BitBtn18->click();
    EXPECT_TRUE(t.GroupBox5->isHidden());
    // Index 2 is month 3. From here on this list is the expected state of the table, and the
    // checks below compare with it to show that nothing else was written.
    zeros[2] = QStringLiteral("3 | 57");
    EXPECT_EQ(s.Sql(nossas), zeros);

    EditaMarco("57");
    t.Edit10->setText(QStringLiteral("99"));
    t.BitBtn19->click();
    EXPECT_TRUE(t.GroupBox5->isHidden());
    EXPECT_EQ(s.Sql(nossas), zeros) << "Desiste writes nothing";

    // A negative number, a decimal, nothing and digits with a letter: each gives one error, leaves
    // the editing box open and stores nothing.
    for (const char* recusado : {"-3", "1,5", "", "12a"}) {
        s.p.dialogos.clear();
        EditaMarco("57");
        t.Edit10->setText(QString::fromUtf8(recusado));
        t.BitBtn18->click();
        EXPECT_EQ(Erros(s.p.dialogos).size(), 1) << recusado;
        EXPECT_FALSE(t.GroupBox5->isHidden()) << recusado;
        EXPECT_EQ(s.Sql(nossas), zeros) << recusado;
        // The box is still open after the refusal; it is closed so that the next round opens it
        // again from the grid and finds 57.
        t.BitBtn19->click();
    }

    // A second opening makes nothing; with both boxes clear every row shows.
    t.BitBtn16->click();
    EXPECT_EQ(s.w->PageControl1->ActivePageIndex(), 0);
    s.w->BitBtn17->click();
    t.CheckBox7->click();
    t.CheckBox8->click();
    const QStringList todas = Sefaz::Grade(t.DBGrid10, {"CNPJ", "ANO", "MES", "QUANTIDADE"});
    // The twelve months of C in 2019 and the seeded row. A second opening that made the months
    // again would give 25.
    EXPECT_EQ(todas.size(), 13);
    EXPECT_TRUE(todas.contains("99888777000166 | 2018 | 5 | 4"));
    EXPECT_EQ(s.Sql(nossas), zeros);
    EXPECT_EQ(s.Sql("SELECT COUNT(*) FROM A4_TOT_CHAVES_SEFAZ"), QStringList{"13"});
}

// ------------------------------------------------ taken keys, month change

namespace {

// Entries of C: March 2019 K(10001), K(20001), K(30001) (the keys holding
// "0001") and K(4)..K(7), April 2019 K(11), K(12), March 2018 K(21); another
// CNPJ's K(31). Exits of C: March 2019 K(41), K(42); the entries hold K(41)
// under May.
void Chaves(Sefaz& s) {
    QStringList c;
    // The first three numbers become 10001, 20001 and 30001, so that "0001" finds exactly these
    // among the March keys of C, while "20001" finds one.
    for (int i = 1; i <= 7; ++i) c << Insere("A1_CHAVESXML_1", K(i == 1 ? 10001 : i == 2 ? 20001 : i == 3 ? 30001 : i), C, 2019, 3);
    c << Insere("A1_CHAVESXML_1", K(11), C, 2019, 4) << Insere("A1_CHAVESXML_1", K(12), C, 2019, 4)
      << Insere("A1_CHAVESXML_1", K(21), C, 2018, 3) << Insere("A1_CHAVESXML_1", K(31), "99888777000166", 2019, 3)
      << Insere("A2_CHAVESXML_2", K(41), C, 2019, 3) << Insere("A2_CHAVESXML_2", K(42), C, 2019, 3)
      << Insere("A1_CHAVESXML_1", K(41), C, 2019, 5);
    s.Grava(c);
}

// Double-clicks the totals row of that month.
void AbreMes(Sefaz& s, int ano, int mes) {
    // Year and month are both compared, since C has a March in 2018 and in 2019. The CNPJ is not,
    // so with other establishments listed the first matching row would be opened, whoever owns it.
    miraduto::PaginaChavesPegas& g = *s.w->ChavesPegas;
    fb::Query* q = g.DBGrid2->DataSet();
    for (q->First(); !q->Eof(); q->Next())
        if (std::as_const(*q).FieldByName("ANO").AsInteger() == ano && std::as_const(*q).FieldByName("MES").AsInteger() == mes)
            break;
    ASSERT_FALSE(q->Eof());
    emit g.DBGrid2->doubleClicked(QModelIndex());
}

// Selects the grid's rows of those keys, in the grid's order.
void Seleciona(ui::DBGrid* g, const QStringList& chaves) {
    fb::Query* q = g->DataSet();
    // The selection of an earlier call would otherwise be added to. The rows are marked while the
    // cursor passes over them, because marking acts on the current row.
    g->ClearSelectedRows();
    for (q->First(); !q->Eof(); q->Next())
        if (chaves.contains(std::as_const(*q).FieldByName("CHAVE").AsString())) g->setCurrentRowSelected(true);
}

}  // namespace

TEST(MiradutoChavesPegas, TotalsPerMonthTheMonthsKeysAndTheirFilter) {
    Sefaz s;
    Chaves(s);
    miraduto::PaginaChavesPegas& g = *s.w->ChavesPegas;
    const QStringList colunas = {"CNPJ", "ANO", "MES", "QTE"};
    s.w->BitBtn3->click();
    ASSERT_EQ(s.w->PageControl1->ActivePageIndex(), 2);
    EXPECT_EQ(Sefaz::Ordenada(Sefaz::Grade(g.DBGrid2, colunas)),
              (QStringList{C + " | 2019 | 3 | 7", C + " | 2019 | 4 | 2", C + " | 2019 | 5 | 1"}));
    // The first box holds the list to the year and the second to the establishment. Clearing the
    // first adds March 2018, and clearing both adds the other CNPJ's row, from 3 rows to 4 and
    // then 5.
    g.CheckBox6->click();
    EXPECT_EQ(Sefaz::Ordenada(Sefaz::Grade(g.DBGrid2, colunas)),
              (QStringList{C + " | 2018 | 3 | 1", C + " | 2019 | 3 | 7", C + " | 2019 | 4 | 2", C + " | 2019 | 5 | 1"}));
    g.CheckBox5->click();
    EXPECT_EQ(Sefaz::Grade(g.DBGrid2, colunas).size(), 5);
    EXPECT_TRUE(Sefaz::Grade(g.DBGrid2, colunas).contains("99888777000166 | 2019 | 3 | 1"));
    // Both boxes are set again before a month is opened. With other establishments listed there
    // would be two rows of 3/2019, and AbreMes does not tell them apart.
    g.CheckBox5->click();
    g.CheckBox6->click();

    AbreMes(s, 2019, 3);
    ASSERT_EQ(g.PageControlTab3->ActivePageIndex(), 1);
    EXPECT_EQ(Sefaz::Grade(g.DBGrid6, {"CHAVE"}).size(), 7) << "the row's QTE";
    // The filter finds the text anywhere in the key, and an empty one brings back all seven. The
    // last case has apostrophes: it is looked for as plain text, so it matches no key and raises
    // no error.
    struct Caso {
        QString filtro;
        QStringList chaves;
    } casos[] = {
        {"0001", {K(10001), K(20001), K(30001)}},
        {"20001", {K(20001)}},
        {"", {K(10001), K(20001), K(30001), K(4), K(5), K(6), K(7)}},
        {"' OR ''='", {}},
    };
    for (const Caso& c : casos) {
        s.p.dialogos.clear();
        s.Digita(g.Edit3, c.filtro);
        EXPECT_TRUE(Erros(s.p.dialogos).isEmpty()) << c.filtro;
        EXPECT_EQ(Sefaz::Ordenada(Sefaz::Grade(g.DBGrid6, {"CHAVE"})), Sefaz::Ordenada(c.chaves)) << c.filtro;
    }
    g.BitBtn12->click();
    EXPECT_EQ(g.PageControlTab3->ActivePageIndex(), 0);
    g.BitBtn4->click();
    EXPECT_EQ(s.w->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(s.m->pool().Ocupados(), 0);
}

TEST(MiradutoChavesPegas, SelectedKeysMoveTogetherToAValidMonthOrNotAtAll) {
    Sefaz s;
    Chaves(s);
    // Key K(30001) may not be filed under 2010.
    s.Grava({QStringLiteral("ALTER TABLE A1_CHAVESXML_1 ADD CONSTRAINT CK_TESTE_ANO CHECK (CHAVE <> '%1' OR ANO <> 2010)")
                 .arg(K(30001))});
    miraduto::PaginaChavesPegas& g = *s.w->ChavesPegas;
    const QString marco = QStringLiteral("SELECT CHAVE FROM A1_CHAVESXML_1 WHERE CNPJ = 11222333000181 AND ANO = 2019 AND MES = 3 "
                                          "ORDER BY CHAVE");
    // The picture of March before any attempt. Each refused change below must leave exactly this
    // list.
    const QStringList antes = s.Sql(marco);
    ASSERT_EQ(antes.size(), 7);

    s.w->BitBtn3->click();
    AbreMes(s, 2019, 3);
    s.p.dialogos.clear();
    g.Button4->click();
    EXPECT_EQ(s.p.dialogos.messages(), QStringList{"selecione uma ou mais linha abaixo"});
    EXPECT_EQ(g.PageControlTab3->ActivePageIndex(), 1);

    // Three rows into the grid under its heading row.
    const QStringList tres = {K(10001), K(20001), K(30001)};
    Seleciona(g.DBGrid6, tres);
    QStringList escolhidas;
    // The expected rows are read from the grid itself, as its order is not assumed. Grade moves
    // the cursor over the rows, and the three must still be selected afterwards for Button4 to
    // take them.
    for (const QString& l : Sefaz::Grade(g.DBGrid6, {"CHAVE", "CNPJ", "ANO", "MES"}))
        if (tres.contains(l.section(QStringLiteral(" | "), 0, 0))) escolhidas << l;
    ASSERT_EQ(escolhidas.size(), 3);
    g.Button4->click();
    ASSERT_EQ(g.PageControlTab3->ActivePageIndex(), 2);
    // The heading row and the three keys. Both sizes are checked with ASSERT because the loop
    // below dereferences every cell.
    ASSERT_EQ(g.StringGrid1->rowCount(), 4);
    ASSERT_EQ(g.StringGrid1->columnCount(), 4);
    QStringList grade;
    for (int r = 0; r < 4; ++r) {
        QStringList l;
        for (int c = 0; c < 4; ++c) l << g.StringGrid1->item(r, c)->text();
        grade << l.join(QStringLiteral(" | "));
    }
    EXPECT_EQ(grade, QStringList{"CHAVE | CNPJ | ANO | MES"} + escolhidas);

    // Taken from today's date so that the test does not age: two years ahead is always refused. At
    // the other end 2007 is refused, and December 2008 is taken further down.
    const int proximoDoSeguinte = QDate::currentDate().year() + 2;
    struct Caso {
        QString mes, ano, mensagem;
    } recusados[] = {
        {"13", "2019", "informe um MES válido"},
        {"0", "2019", "informe um MES válido"},
        {"3", "2007", "informe um ANO válido"},
        {"3", QString::number(proximoDoSeguinte), "informe um ANO válido"},
        {"", "2019", "informe o mes /  ano "},
        {"3", "", "informe o mes /  ano "},
    };
    // The same three keys stay loaded in the grid through all the attempts; a refusal must neither
    // move them nor lose them, since the last attempt moves them without selecting again.
    for (const Caso& c : recusados) {
        s.p.dialogos.clear();
        g.Edit4->setText(c.mes);
        g.Edit9->setText(c.ano);
        g.BitBtn26->click();
        EXPECT_EQ(s.p.dialogos.messages(), QStringList{c.mensagem}) << c.mes << "/" << c.ano;
        EXPECT_EQ(s.Sql(marco), antes) << c.mes << "/" << c.ano;
    }
    s.p.dialogos.clear();
    g.Edit4->setText("x");
    g.Edit9->setText("2019");
    g.BitBtn26->click();
    EXPECT_EQ(Erros(s.p.dialogos).size(), 1) << "not a number";

    // The constraint refuses the move of the third: none moves.
    s.p.dialogos.clear();
    // January 2010 passes the checks of month and year, so the change reaches the database. There
    // K(30001) is refused, and the moves of K(10001) and K(20001) have to be undone with it.
    g.Edit4->setText("1");
    g.Edit9->setText("2010");
    g.BitBtn26->click();
    EXPECT_EQ(Erros(s.p.dialogos).size(), 1);
    EXPECT_EQ(s.Sql(marco), antes) << "all three stay where they were";

    // December 2008 is taken.
    s.p.dialogos.clear();
    g.Edit4->setText("12");
    g.Edit9->setText("2008");
    g.BitBtn26->click();
    ASSERT_TRUE(Erros(s.p.dialogos).isEmpty()) << Erros(s.p.dialogos).join('\n');
    // The list of three is in ascending order, as the query returns it. March then keeps 7 - 3 = 4
    // keys.
    EXPECT_EQ(s.Sql("SELECT CHAVE FROM A1_CHAVESXML_1 WHERE ANO = 2008 AND MES = 12 ORDER BY CHAVE"), tres);
    EXPECT_EQ(s.Sql(marco).size(), 4);
    EXPECT_EQ(g.PageControlTab3->ActivePageIndex(), 1);
    EXPECT_EQ(Sefaz::Grade(g.DBGrid6, {"CHAVE"}).size(), 4) << "the month's list without the moved keys";
}

TEST(MiradutoChavesPegas, ExitsKeysMoveInTheExitsTable) {
    Sefaz s;
    Chaves(s);
    miraduto::PaginaChavesPegas& g = *s.w->ChavesPegas;
    // Set on the window before the page is opened, this makes the page count and move the keys of
    // the exits table. The list then has the two March exits instead of the entries' months.
    s.w->CheckBox16->setChecked(true);
    s.w->BitBtn3->click();
    EXPECT_EQ(Sefaz::Grade(g.DBGrid2, {"CNPJ", "ANO", "MES", "QTE"}), QStringList{C + " | 2019 | 3 | 2"});
    AbreMes(s, 2019, 3);
    Seleciona(g.DBGrid6, {K(41), K(42)});
    g.Button4->click();
    g.Edit4->setText("6");
    g.Edit9->setText("2019");
    g.BitBtn26->click();
    ASSERT_TRUE(Erros(s.p.dialogos).isEmpty()) << Erros(s.p.dialogos).join('\n');
    EXPECT_EQ(s.Sql("SELECT CHAVE, ANO, MES FROM A2_CHAVESXML_2 ORDER BY CHAVE"),
              (QStringList{K(41) + " | 2019 | 6", K(42) + " | 2019 | 6"}));
    // K(41) is in both tables, so a change sent to the wrong one, or to both, would show here as 6
    // instead of 5.
    EXPECT_EQ(s.Sql(QStringLiteral("SELECT ANO, MES FROM A1_CHAVESXML_1 WHERE CHAVE = '%1'").arg(K(41))),
              QStringList{"2019 | 5"}) << "the entries row of the same key stays";
}

// While another run holds the control file (another copy of the tool), a key
// file waits, then is refused naming it; nothing of it is stored.
TEST(MiradutoChavesSefaz, AKeyFileWhileAnotherRunHoldsTheControlFileIsRefusedNamingIt) {
    Sefaz s;
    const QString arquivo = s.Arquivo(QStringLiteral("k.csv"), "cabecalho\r\n1;2;3;05/05/2019;5;" + K(1).toLatin1() + "\r\n");
    s.Mes(5);
    s.w->Button1->click();
    // Stands for the other run. It is an object of its own with the same connection parameters and
    // the same reservation name as the control's imports, so the two compete for one reservation.
    ReservaImportacao outra(s.p.db->db.params(), miraduto::ReservaControle);
    ASSERT_TRUE(outra.Reserva(QStringLiteral("importação da pasta /notas"))) << outra.Motivo.toStdString();
    s.p.dialogos.answerOpenFile(arquivo);
    s.w->Chaves->Button16->click();
    const QStringList erros = Erros(s.p.dialogos);
    ASSERT_EQ(erros.size(), 1);
    // The text is compared up to "iniciada em", leaving out what follows it. The description in
    // the middle is the one given to Reserva above, which is how the user learns what is being
    // waited for.
    EXPECT_TRUE(erros[0].contains(
        QStringLiteral("outra importação está em andamento neste banco de dados (importação da pasta /notas, iniciada em ")))
        << erros[0];
    EXPECT_EQ(s.Sql("SELECT COUNT(*) FROM A1_CHAVESXML_1"), QStringList{"0"});

    // Let go, the same file goes in.
    outra.Solta();
    s.p.dialogos.answerOpenFile(arquivo);
    s.w->Chaves->Button16->click();
    // The dialogs were not cleared, so the one error counted is still that of the first attempt.
    EXPECT_EQ(Erros(s.p.dialogos).size(), 1) << "no second error";
    EXPECT_EQ(s.Sql("SELECT CHAVE FROM A1_CHAVESXML_1"), QStringList{K(1)});
}
