// The defence of a notice: the fiscal-information file against a hand-written
// one and its sections from rows, the contestation, preliminary and
// conclusion panels (checks before the write, the row loaded), and the text
// pages with their registers.

#include "AcoesFiscaisJanela.h"

#include "common/IniAplicacao.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "records/TInfUsuario.h"
#include "TestSupport.h"
#include "ui/CaixaEditavel.h"

#include <QFile>

namespace {

using acoesfiscais::ItemDefesa;
using acoesfiscais::LinhaDefesa;

// Fixture for the tests that need the window. SetUp puts a known user, settings file and notice 12
// in place, the Abre helpers walk the window to one page as a user would, and Exporta and Linhas3
// bring back what was written to disk or to a table. UsuarioAtual and IniAplicacao are globals, so
// TearDown has to put both back or later tests would run with this user and a dangling settings
// pointer.
class DefesaAcao : public AcoesFiscaisJanela {
protected:
    void SetUp() override {
        AcoesFiscaisJanela::SetUp();
        // Saved before the fields below are overwritten; the copy goes back whole in TearDown.
        usuarioAnterior = UsuarioAtual;
        // These three values end up in the head of the exported file: "AUTUANTE: ANA SILVA" and
        // "CADASTRO: AUDITOR FISCAL - 123".
        UsuarioAtual.CODIGO = QStringLiteral("123");
        UsuarioAtual.NOME = QStringLiteral("ANA SILVA");
        UsuarioAtual.FUNCAO = QStringLiteral("AUDITOR FISCAL");
        iniAnterior = IniAplicacao;
        // The fixture owns the settings object and IniAplicacao merely points at it, so the object
        // must live until TearDown has put the old pointer back. The name written here opens the
        // exported file, as "SECRETARIA X - PROCESSO ...".
        ini = std::make_unique<ini::IniFile>(programa->file(QStringLiteral("Brevanton2.cfg")));
        ini->WriteString(QStringLiteral("PARAMETROS"), QStringLiteral("NOME_ADMINISTRACAO"), QStringLiteral("SECRETARIA X"));
        IniAplicacao = ini.get();
        // An update, not an insert: contributor 1 must already be there once the base SetUp has
        // run. The exported head and the labels checked in AbreContestacoes show this name.
        Sql("UPDATE AA000_CADCONTRIB SET NOME = 'EMPRESA A', INSCRICAO = 100 WHERE CODIGO = 1");
        // Notice 12, an infraction notice with two items; the first contested.
        Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
            "VALUES (12, 10, '2021-03-05', 2, '123/2021')");
        // Item 30 carries the contestations in most tests. Its debit of 600 is also the value
        // Item30() watches to see that saving a defence row leaves the item alone.
        Item(30, 12, 1, "1.2.3", "Falta de recolhimento", "600");
        Item(31, 12, 2, "4.5.6", "Multa formal", "80");
        // Each generator stands at 5, so the first code drawn in a test is 6 and the second 7. The
        // expected rows and the quoted INSERT rely on those numbers.
        Sql("SET GENERATOR GEN_AA0420_DEFESA_PRELIM TO 5");
        Sql("SET GENERATOR GEN_AA0422_DEFESA_ITEM TO 5");
        Sql("SET GENERATOR GEN_AA0424_DEFESA_CONCLUI TO 5");
        Sql("SET GENERATOR GEN_AA0426_INFFIS_TITULOS TO 5");
        Sql("SET GENERATOR GEN_AA0427_INFFIS_INTROD TO 5");
        Sql("SET GENERATOR GEN_AA0428_INFFIS_FECHAM TO 5");
    }
    void TearDown() override {
        // The old pointer returns before the fixture's members are destroyed, so IniAplicacao does
        // not outlive the object it points to. The base class is torn down last, the reverse of
        // SetUp.
        IniAplicacao = iniAnterior;
        UsuarioAtual = usuarioAnterior;
        AcoesFiscaisJanela::TearDown();
    }
    // The texts go between quotes as they are, so an apostrophe in them would break the statement;
    // debito is pasted without quotes and must be a number or NULL. The last arg call fills three
    // places in one pass, so a percent sign followed by a digit inside a text is not taken for a
    // placeholder.
    void Item(int codigo, int aviso, int ordem, const char* sefaz, const char* texto, const char* debito) {
        Sql(QStringLiteral("INSERT INTO AA0365_AI_NF_ITENS (CODIGO, COD_AI_NF, ORDEM, CODIGO_NA_SEFAZ, TEXTO, "
                           "VALOR_DEBITO) VALUES (%1, %2, %3, '%4', '%5', %6)")
                .arg(codigo)
                .arg(aviso)
                .arg(ordem)
                .arg(QLatin1String(sefaz), QLatin1String(texto), QLatin1String(debito)));
    }
    // A row of a defence table: code, notice or item, order, both texts and
    // the three amounts (SQL literals).
    void Defesa(const char* tabela, const char* dono, int codigo, int pai, int ordem, const char* contesta,
                const char* informa, const char* valores = "NULL, NULL, NULL") {
        // The last placeholder alone covers three columns, so valores must hold exactly three
        // literals separated by commas, such as "100, 50, 550.50". The default leaves the three
        // amounts null. As in Item, apostrophes in the texts would end the SQL string early.
        Sql(QStringLiteral("INSERT INTO %1 (CODIGO, %2, ORDEM, TEXTO_CONTESTA, TEXTO_INFORMA, VALOR_CONTESTA, "
                           "VALOR_ACEITO, NOVOVALOR_DEBITO) VALUES (%3, %4, %5, '%6', '%7', %8)")
                .arg(QLatin1String(tabela), QLatin1String(dono))
                .arg(codigo)
                .arg(pai)
                .arg(ordem)
                .arg(QLatin1String(contesta), QLatin1String(informa), QLatin1String(valores)));
    }
    // The items page of a notice of action 10.
    void AbreItens(int aviso) {
        // The order matters: the action is opened, Button29Click leads to its notices, and the
        // grid must stand on the wanted notice before the double click handler runs, since the
        // handler receives no code and works from the current row.
        AbreAcao(10);
        w->Button29Click();
        VaiPara(w->DBGrid10, "CODIGO", QString::number(aviso));
        w->DBGrid10DblClick();
    }
    // The contestations of item 30, the preliminaries and the conclusions
    // of notice 12.
    void AbreContestacoes() {
        AbreItens(12);
        VaiPara(w->DBGrid12, "CODIGO", "30");
        // The signal is emitted rather than the handler called, so the connection between grid and
        // handler is exercised too.
        emit w->DBGrid12->doubleClicked(w->DBGrid12->currentIndex());
        // A fatal check inside a helper leaves the helper and not the test that called it; the
        // test goes on and its own checks fail after this one.
        ASSERT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_3);
        QStringList item;
        for (QLabel* l : w->LabelsItemContesta) item << l->text();
        // The labels come in this order: code, order, SEFAZ code, debit and text of item 30, as
        // SetUp inserted them.
        EXPECT_EQ(item, (QStringList{"30", "1", "1.2.3", "600", "Falta de recolhimento"}));
        EXPECT_EQ(w->LabelsAiNfContesta.at(3)->text(), "123/2021");
        EXPECT_EQ(w->LabelsAiNfContesta.at(4)->text(), "EMPRESA A");
    }
    void AbrePreliminares() {
        AbreItens(12);
        w->Button46Click();
    }
    void AbreConclusoes() {
        AbreItens(12);
        w->Button47Click();
    }
    // The file written for the notice shown, its question answered No.
    QByteArray Exporta(const QString& nome) {
        const QString arquivo = programa->file(nome);
        // Both answers are queued before the clicks because the dialogs come up while
        // BitBtn37Click is running: first the file name, then the offer to view the file.
        dialogs.answerSaveFile(arquivo).answerNo();
        w->Button45Click();
        w->BitBtn37Click();
        QFile f(arquivo);
        // A file that can't be opened comes back as an empty array, so a failed export shows up as
        // a mismatch in the caller's comparison.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The expected bytes: these texts' letters are the same in Latin-1 and
    // in the Windows code page.
    static QByteArray Arquivo(const QStringList& linhas) {
        QByteArray r;
        // Every entry gets its own CR LF, the last included. An empty entry is therefore a blank
        // line, and {"fim", ""} gives "fim" followed by one blank line at the end of the file.
        for (const QString& l : linhas) r += l.toLatin1() + "\r\n";
        return r;
    }
    // Gives a defence table as one string: columns parted by "|", rows by " / ", in code order. A
    // null column is an empty place, so a row ending in "|" has no CONTROLE, as in
    // "1|12|1|mudada|7,5|r1|||". An empty table gives an empty string, which is how the tests see
    // that nothing was written.
    QString Linhas3(const char* tabela, const char* dono) {
        return Linhas(QStringLiteral("SELECT * FROM %1 ORDER BY CODIGO").arg(QLatin1String(tabela)),
                      QStringLiteral("CODIGO %1 ORDEM TEXTO_CONTESTA VALOR_CONTESTA TEXTO_INFORMA VALOR_ACEITO "
                                     "NOVOVALOR_DEBITO CONTROLE")
                          .arg(QLatin1String(dono)))
            .join(" / ");
    }

    TInfUsuario usuarioAnterior;
    // Not owned here; kept just to be put back.
    ini::IniFile* iniAnterior = nullptr;
    // Owner of the settings object that IniAplicacao points at while a test runs.
    std::unique_ptr<ini::IniFile> ini;
};

// ------------------------------------------------------------- the file

TEST_F(DefesaAcao, TheFileOfADefendedNoticeIsTheHandWrittenOne) {
    // One row in each of the three defence tables, so that each section of the file has something
    // to write. The item's row also fills the three amounts, which brings out the longer wording
    // of its lines.
    Defesa("AA0420_DEFESA_PRELIM", "COD_AI_NF", 1, 12, 1, "alega nulidade", "nao procede");
    Defesa("AA0422_DEFESA_ITEM", "COD_ITEM", 1, 30, 1, "contesta", "informa", "100, 50, 550.50");
    Defesa("AA0424_DEFESA_CONCLUI", "COD_AI_NF", 1, 12, 1, "pede cancelamento", "indeferido");
    AbreItens(12);
    const QByteArray feito = Exporta(QStringLiteral("saida.txt"));
    // The proposed name is built from the notice's code, 12, and not from its number 123/2021,
    // whose slash could not stand in a file name.
    EXPECT_EQ(dialogs.shown().first().defaultName, "Contesta_12.txt");
    EXPECT_EQ(dialogs.shown().first().folder, Rotinasgerais::PastaExportaTxt());
    EXPECT_EQ(dialogs.questions(), QStringList{"exportação concluída. Quer ver o arquivo?"});
    QFile modelo(testsupport::fixturePath(QStringLiteral("inspections/Contesta_12.txt")));
    ASSERT_TRUE(modelo.open(QIODevice::ReadOnly));
    // Compared byte for byte, so the encoding, the line ends and the blank lines count as much as
    // the words.
    EXPECT_EQ(feito, modelo.readAll());
}

// Notice 13 has no items and no defence rows. The sections are then left out together with their
// headings, and what remains is the head, the title in Memo3, the introduction in Memo7 and the
// closing in Memo8. TIPO 1 is written as "Notificação Fiscal".
TEST_F(DefesaAcao, ANoticeWithoutDefenceGivesItsHeadAndTextsOnly) {
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (13, 10, '2021-04-01', 1, 'NF-9')");
    AbreItens(13);
    w->Memo3->setPlainText("TITULO");
    // The bare line feed in the memo must reach the file as CR LF; the expected list has the two
    // halves as separate lines.
    w->Memo7->setPlainText("intro\nem duas linhas");
    w->Memo8->setPlainText("fim");
    EXPECT_EQ(Exporta(QStringLiteral("vazio.txt")),
              Arquivo({"SECRETARIA X - PROCESSO Notificação Fiscal", "", "Notificação Fiscal NÚMERO NF-9", "",
                       "AUTUANTE: ANA SILVA", "CADASTRO: AUDITOR FISCAL - 123", "", "AUTUADO: EMPRESA A",
                       "INSCRIÇÃO ESTADUAL: 100", "CNPJ: 12345678000190", "", "", "TITULO", "", "", "intro",
                       "em duas linhas", "", "", "fim", ""}));
}

TEST_F(DefesaAcao, ItemsFollowTheirCodeAndContestationsTheirOrder) {
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (14, 10, '2021-04-01', 2, 'AI-14')");
    // Code and order disagree on purpose: item 50 has order 2 and item 51 order 1. Sorted by code,
    // "ITEM 2 (B)" comes first; sorted by order it would come second. The contestations are
    // crossed in the same way, code 7 with order 2 and code 8 with order 1, but there the order
    // has to win.
    Item(50, 14, 2, "B", "segundo na ordem", "10");
    Item(51, 14, 1, "A", "primeiro na ordem", "20");
    Defesa("AA0422_DEFESA_ITEM", "COD_ITEM", 7, 50, 2, "depois", "x");
    Defesa("AA0422_DEFESA_ITEM", "COD_ITEM", 8, 50, 1, "antes", "y");
    AbreItens(14);
    const QString t = QString::fromLatin1(Exporta(QStringLiteral("ordem.txt")));
    const int item50 = t.indexOf("ITEM 2 (B):"), item51 = t.indexOf("ITEM 1 (A):");
    // Position of the first item, fatal if absent. With item50 at zero or more, the next check
    // also proves that item 51 was found, since a missing text would give -1.
    ASSERT_GE(item50, 0);
    EXPECT_GT(item51, item50);
    EXPECT_LT(t.indexOf("Contestação: antes"), t.indexOf("Contestação: depois"));
    // The last contestation of item 50 still stands before the head of item 51: each item is
    // written with its own contestations and these are not gathered at the end.
    EXPECT_LT(t.indexOf("Contestação: depois"), item51);
}

TEST_F(DefesaAcao, AFailureWhileTheItemsAreReadLeavesNoFile) {
    Defesa("AA0422_DEFESA_ITEM", "COD_ITEM", 1, 30, 1, "contesta", "informa");
    AbreItens(12);
    // The export page is opened while the pool is still free, so that the failure below falls in
    // BitBtn37Click and not in the way to it.
    w->Button45Click();
    // Every pair but one taken (a pair is busy while its query is open):
    // the items are read, their contestations find no pair.
    consulta::QueryPool& pool = dm->pool();
    std::vector<std::unique_ptr<consulta::ParEmprestado>> tomados;
    // Stops with a single pair free. The Open at the end of the body is what makes Ocupados grow;
    // a pair merely borrowed is not counted as busy, and without it the loop would never end.
    while (pool.Quantidade() - pool.Ocupados() > 1) {
        tomados.push_back(std::make_unique<consulta::ParEmprestado>(pool.PegaQueryLivre()));
        fb::Query* q = tomados.back()->q();
        q->setSql("SELECT 1 FROM RDB$DATABASE");
        q->Open();
    }
    const QString arquivo = programa->file(QStringLiteral("falha.txt"));
    dialogs.answerSaveFile(arquivo);
    // The handler lets the error through. No answer for the closing question is queued, because
    // the export must not get as far as asking it.
    EXPECT_THROW(w->BitBtn37Click(), std::exception);
    // Gives the borrowed pairs back before the checks and the teardown, which may need the
    // database again.
    tomados.clear();
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_TRUE(dialogs.questions().isEmpty());
}

// The section builders work from rows alone, so this test needs neither window nor database. Each
// case passes one row through both the preliminaries and the items, whose wording differs for the
// same amounts.
TEST(SecoesInformacaoFiscal, AmountsAreWrittenOnlyWhenFilled) {
    const struct {
        const char* nome;
        // Filled in the order: number, contestation, contested amount, information, accepted
        // amount, new debit. The amounts are ready text with a decimal comma, and an empty one
        // drops its phrase: with "", "1", "2" the first line ends at "alega" and the second still
        // carries both 1 and 2.
        LinhaDefesa linha;
        const char* preliminar;  // the lines of the row in the preliminaries
        const char* item;        // its lines as a contestation of an item
    } casos[] = {
        {"sem valores", {"1", "alega", "", "responde", "", ""}, "Contestação preliminar 1):\n    alega\n    responde\n\n",
         "    Contestação: alega\n    Informação: responde\n\n"},
        {"todos",
         {"2", "alega", "10", "responde", "5,5", "4,5"},
         "Contestação preliminar 2):\n    alega, no valor de 10\n    responde, no valor de 5,5, passando o valor do "
         "débito a ser 4,5\n\n",
         "    Contestação: alega contestando o valor de 10\n    Informação: responde, concordando com a redução no "
         "valor do débito em 5,5, passando o débito a ser de  4,5\n\n"},
        {"aceito e novo", {"3", "alega", "", "responde", "1", "2"},
         "Contestação preliminar 3):\n    alega\n    responde, no valor de 1, passando o valor do débito a ser 2\n\n",
         "    Contestação: alega\n    Informação: responde, concordando com a redução no valor do débito em 1, "
         "passando o débito a ser de  2\n\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(acoesfiscais::SecaoPreliminares("P", {c.linha}), "\n\nP\n\n\n" + QString::fromUtf8(c.preliminar));
        // The item's own fields are order 1, code 9.9, text and debit 7, giving "ITEM 1 (9.9):"
        // and "Infração: historico no valor de 7" ahead of the lines of its row.
        const ItemDefesa item{"1", "9.9", "historico", "7", {c.linha}};
        EXPECT_EQ(acoesfiscais::SecaoItens("I", {item}),
                  "\n\nI\n\n\nITEM 1 (9.9):\n    Infração: historico no valor de 7\n" + QString::fromUtf8(c.item));
    }
    // No rows, no section: not even the heading passed in is written. The file of a notice without
    // defence depends on this.
    EXPECT_EQ(acoesfiscais::SecaoPreliminares("P", {}), "");
    EXPECT_EQ(acoesfiscais::SecaoItens("I", {}), "");
    EXPECT_EQ(acoesfiscais::SecaoConclusoes({}), "");
    EXPECT_EQ(acoesfiscais::SecaoConclusoes({{"4", "pede", "", "nega", "", ""}}),
              "\n\nALEGAÇÕES FINAIS DO CONTRIBUINTE\n\nAlegação final 4):\n    pede\n    nega\n\n");
}

TEST(SecoesInformacaoFiscal, TheAdministrationsNameHasANeutralDefault) {
    ini::IniFile* anterior = IniAplicacao;
    // The pointer is put back by hand at the end, which works because EXPECT_EQ does not leave the
    // test when it fails; a fatal check here would skip the restore.
    IniAplicacao = nullptr;
    EXPECT_EQ(acoesfiscais::NomeAdministracao(), "SECRETARIA DA FAZENDA");
    IniAplicacao = anterior;
}

// ------------------------------------------------------------ the panels

// The three panels, told once.
struct PainelDefesa {
    const char* nome;
    const char* tabela;
    const char* dono;     // the owner's column
    // "30" for the contestations, which belong to an item, and "12" for the other two, which
    // belong to the notice.
    const char* codDono;  // the owner's code as the panel fills it
    // Belongs to the fixture, unlike the handlers below, which belong to the window.
    void (DefesaAcao::*abre)();
    void (TFrAcoesFiscais::*adiciona)();
    void (TFrAcoesFiscais::*altera)();
    void (TFrAcoesFiscais::*exclui)();
    void (TFrAcoesFiscais::*ver)();
    void (TFrAcoesFiscais::*salva)();
    void (TFrAcoesFiscais::*retorna)();
    // Finds the panel's edit box from a column name, so the tests can speak of "ORDEM" or
    // "VALOR_ACEITO" whatever the box is called in each panel.
    QWidget* (TFrAcoesFiscais::*caixa)(const char*) const;
    QGroupBox* TFrAcoesFiscais::*painel;
    ui::DBGrid* TFrAcoesFiscais::*grade;
    QPushButton* TFrAcoesFiscais::*botaoSalva;
};

// Adds the table of panels and the helpers that read or fill a panel through it. Tests loop over
// Paineis() under a SCOPED_TRACE, so that a failure tells which panel it came from.
class PaineisDefesa : public DefesaAcao {
protected:
    static const std::vector<PainelDefesa>& Paineis() {
        using T = TFrAcoesFiscais;
        // The handlers follow the order of the struct: add, alter, delete, view, save, return.
        // They share one type, so two swapped entries would still compile and the test would press
        // the wrong button. The Abre helpers are protected in the base and can be named here only
        // through PaineisDefesa.
        static const std::vector<PainelDefesa> p = {
            {"contestacao", "AA0422_DEFESA_ITEM", "COD_ITEM", "30", &PaineisDefesa::AbreContestacoes,
             &T::Button37Click, &T::Button42Click, &T::Button43Click, &T::Button44Click, &T::BitBtn34Click,
             &T::BitBtn33Click, &T::CaixaDefesaItem, &T::GroupBoxDefesaItem, &T::DBGrid13, &T::BitBtn34},
            {"preliminar", "AA0420_DEFESA_PRELIM", "COD_AI_NF", "12", &PaineisDefesa::AbrePreliminares,
             &T::Button48Click, &T::Button49Click, &T::Button50Click, &T::Button51Click, &T::BitBtn39Click,
             &T::BitBtn38Click, &T::CaixaPrelim, &T::GroupBoxPrelim, &T::DBGrid15, &T::BitBtn39},
            {"conclusao", "AA0424_DEFESA_CONCLUI", "COD_AI_NF", "12", &PaineisDefesa::AbreConclusoes,
             &T::Button52Click, &T::Button53Click, &T::Button54Click, &T::Button55Click, &T::BitBtn42Click,
             &T::BitBtn40Click, &T::CaixaConclui, &T::GroupBoxConclui, &T::DBGrid16, &T::BitBtn42},
        };
        return p;
    }
    // isVisibleTo asks whether the panel would show if the window did, so the answer holds even
    // when the window itself is not on screen.
    bool Aberto(const PainelDefesa& p) { return (w.get()->*p.painel)->isVisibleTo(w.get()); }
    QWidget* Caixa(const PainelDefesa& p, const char* c) { return (w.get()->*p.caixa)(c); }
    void Preenche(const PainelDefesa& p, const char* ordem, const char* contesta, const char* valor,
                  const char* informa) {
        Digita(Caixa(p, "ORDEM"), QString::fromUtf8(ordem));
        Digita(Caixa(p, "TEXTO_CONTESTA"), QString::fromUtf8(contesta));
        Digita(Caixa(p, "VALOR_CONTESTA"), QString::fromUtf8(valor));
        Digita(Caixa(p, "TEXTO_INFORMA"), QString::fromUtf8(informa));
        // The last two amounts are the same for every case and are typed in Brazilian form.
        // "1.234,56" has a thousands dot and must be stored as 1234.56, which Linhas3 shows as
        // "1234,56".
        Digita(Caixa(p, "VALOR_ACEITO"), QStringLiteral("50,00"));
        Digita(Caixa(p, "NOVOVALOR_DEBITO"), QStringLiteral("1.234,56"));
    }
    // Debit and new debit of item 30. "600|" means 600 and a null new value, the state left by
    // SetUp.
    QString Item30() {
        return Linhas("SELECT * FROM AA0365_AI_NF_ITENS WHERE CODIGO = 30", "VALOR_DEBITO NOVOVALOR_DEBITO").join("");
    }
};

// Each panel is opened once and then takes every case in turn. A refusal must give one message,
// ask nothing, write nothing, draw no code and leave the panel open with what was typed; the
// accepted row goes through the question and closes it.
TEST_F(PaineisDefesa, ARowIsAddedAsTypedOrRefusedWithNothingWritten) {
    // "12.50" is refused because a dot is not a decimal mark here, though the dot in "1.234,56" is
    // accepted. A text of one blank counts as missing, and the message quotes the value as typed,
    // blank included.
    const struct {
        const char* nome;
        const char* ordem;
        const char* contesta;
        const char* valor;
        const char* informa;
        const char* recusa;  // empty: written
    } casos[] = {
        {"aceito", "1", "diz 'nao'", "100,00", "responde", ""},
        {"ponto decimal", "1", "diz", "12.50", "responde", "VALOR INVÁLIDO no campo VALOR CONTESTADO: '12.50'"},
        {"letras", "1", "diz", "abc", "responde", "VALOR INVÁLIDO no campo VALOR CONTESTADO: 'abc'"},
        {"sem contestacao", "1", " ", "", "responde", "CONTESTAÇÃO: ' ' é obrigatório"},
        {"sem informacao", "1", "diz", "", "", "INFORMAÇÃO: '' é obrigatório"},
        {"ordem", "1a", "diz", "", "responde", "ORDEM: '1a' não é um número inteiro"},
        {"sem ordem", "", "diz", "", "responde", "ORDEM: '' é obrigatório"},
    };
    for (const PainelDefesa& p : Paineis()) {
        SCOPED_TRACE(p.nome);
        (this->*p.abre)();
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            dialogs.clear();
            (w.get()->*p.adiciona)();
            ASSERT_TRUE(Aberto(p));
            // The owner's code is put in by the panel when it opens; Preenche does not type it.
            EXPECT_EQ(Texto(Caixa(p, p.dono)), p.codDono);
            Preenche(p, c.ordem, c.contesta, c.valor, c.informa);
            // The Yes is queued only for the case that should reach the question; the refused ones
            // must stop before it.
            if (*c.recusa == 0) dialogs.answerYes();
            (w.get()->*p.salva)();
            if (*c.recusa == 0) {
                EXPECT_EQ(dialogs.questions(), QStringList{"você está propondo uma ADICIONA DADOS. Confirma esta operação?"});
                // Code 6 is the generator's 5 plus one. The apostrophes of "diz 'nao'" must come
                // back as typed, which proves they did not end the SQL string.
                EXPECT_EQ(Linhas3(p.tabela, p.dono),
                          QStringLiteral("6|%1|1|diz 'nao'|100|responde|50|1234,56|").arg(QLatin1String(p.codDono)));
                EXPECT_FALSE(Aberto(p));
                EXPECT_EQ(Lista(w.get()->*p.grade, "CODIGO"), QStringList{"6"});
                // The table and its generator go back to the starting state, since the refused
                // cases that follow expect an empty table and a generator still at 5.
                Sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(p.tabela)));
                Sql(QStringLiteral("SET GENERATOR GEN_%1 TO 5").arg(QLatin1String(p.tabela)));
            } else {
                EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(c.recusa)});
                EXPECT_TRUE(dialogs.questions().isEmpty());
                EXPECT_EQ(Linhas3(p.tabela, p.dono), "");
                // The checks must come before the code is drawn: a refused row leaves no gap in
                // the numbering.
                EXPECT_EQ(Generator(QLatin1String(p.tabela)), 5);
                EXPECT_TRUE(Aberto(p));
            }
        }
        // The item keeps its own debit whatever its contestations say.
        EXPECT_EQ(Item30(), "600|");
    }
}

// For each panel: view, alter, delete answered No, delete answered Yes, return. The steps build on
// one another, since the row altered in the second is the one left after the delete. In the alter
// and the confirmed delete the grid is moved after loading, to show that saving follows the loaded
// row and not the cursor.
TEST_F(PaineisDefesa, AlterAndDeleteActOnTheRowLoadedAndVerOnlyShowsIt) {
    for (const PainelDefesa& p : Paineis()) {
        SCOPED_TRACE(p.nome);
        const int dono = QString::fromLatin1(p.codDono).toInt();
        Defesa(p.tabela, p.dono, 1, dono, 1, "primeira", "r1");
        Defesa(p.tabela, p.dono, 2, dono, 2, "segunda", "r2");
        (this->*p.abre)();
        ui::DBGrid* grade = w.get()->*p.grade;

        VaiPara(grade, "CODIGO", "1");
        (w.get()->*p.ver)();
        EXPECT_TRUE(Aberto(p));
        EXPECT_EQ(Texto(Caixa(p, "TEXTO_CONTESTA")), "primeira");
        // Viewing uses the same panel as altering, with the save button hidden and the boxes read
        // only.
        EXPECT_FALSE((w.get()->*p.botaoSalva)->isVisibleTo(w.get()));
        EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(Caixa(p, "TEXTO_CONTESTA"))->isReadOnly());

        // Loaded row 1, row 2 clicked, then saved: row 1 changes.
        VaiPara(grade, "CODIGO", "1");
        (w.get()->*p.altera)();
        // Altering right after viewing must undo the read-only state left on the same boxes.
        EXPECT_FALSE(qobject_cast<QPlainTextEdit*>(Caixa(p, "TEXTO_CONTESTA"))->isReadOnly());
        VaiPara(grade, "CODIGO", "2");
        Digita(Caixa(p, "TEXTO_CONTESTA"), "mudada");
        Digita(Caixa(p, "VALOR_CONTESTA"), "7,5");
        dialogs.clear();
        dialogs.answerYes();
        (w.get()->*p.salva)();
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
        // Row 1 has the new text and 7,5 though the grid stood on row 2; row 2 is as inserted.
        // Amounts left blank are stored as null and show as empty places.
        EXPECT_EQ(Linhas3(p.tabela, p.dono), QStringLiteral("1|%1|1|mudada|7,5|r1|||"
                                                            " / 2|%1|2|segunda||r2|||")
                                                 .arg(dono));

        // A No to the question hides the panel and writes nothing.
        VaiPara(grade, "CODIGO", "2");
        (w.get()->*p.exclui)();
        dialogs.clear();
        dialogs.answerNo();
        (w.get()->*p.salva)();
        EXPECT_FALSE(Aberto(p));
        EXPECT_EQ(Lista(grade, "CODIGO"), (QStringList{"1", "2"}));

        VaiPara(grade, "CODIGO", "2");
        (w.get()->*p.exclui)();
        // Row 2 was loaded for deletion and the grid now stands on row 1. After the Yes, row 1
        // must be the one that remains.
        VaiPara(grade, "CODIGO", "1");
        dialogs.clear();
        dialogs.answerYes();
        (w.get()->*p.salva)();
        EXPECT_EQ(Linhas3(p.tabela, p.dono), QStringLiteral("1|%1|1|mudada|7,5|r1|||").arg(dono));

        // "&Retorna" with a panel open hides it.
        VaiPara(grade, "CODIGO", "1");
        (w.get()->*p.altera)();
        (w.get()->*p.retorna)();
        EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_2);
        EXPECT_FALSE(Aberto(p));
        EXPECT_EQ(Item30(), "600|");
    }
}

TEST_F(PaineisDefesa, AnEmptyListOpensNoPanel) {
    for (const PainelDefesa& p : Paineis()) {
        SCOPED_TRACE(p.nome);
        (this->*p.abre)();
        // Adding is left out of this list because it needs no row to start from.
        for (auto botao : {p.altera, p.exclui, p.ver}) {
            dialogs.clear();
            (w.get()->*botao)();
            EXPECT_EQ(dialogs.messages(), QStringList{"tabela vazia ou nenhum registro selecionado"});
            EXPECT_FALSE(Aberto(p));
        }
    }
}

TEST_F(DefesaAcao, ADoubleClickOnAnEmptyItemsListOpensNoContestations) {
    // Item 30's contestations seen first; then a notice without items.
    Sql("INSERT INTO AA0364_ACOESFIS_AI_NF (CODIGO, COD_ACAOFISCAL, DATA_LAVRATURA, TIPO, NUMERO) "
        "VALUES (13, 10, '2021-04-01', 1, 'NF-9')");
    AbreItens(12);
    VaiPara(w->DBGrid12, "CODIGO", "30");
    // This visit leaves item 30 behind as the last one opened. If the double click on notice 13's
    // empty list used what was left over, it would show item 30's contestations under the wrong
    // notice; instead it throws and the items page stays in front.
    w->DBGrid12DblClick();
    w->BitBtn33Click();
    AbreItens(13);
    EXPECT_THROW(w->DBGrid12DblClick(), std::exception);
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_2);
}

// ------------------------------------------------------------ text pages

TEST_F(DefesaAcao, APickedTitleSetFillsTheMemosAndACancelledPickKeepsThem) {
    // The three sets have different codes, 4, 3 and 2, so a pick made in the wrong register would
    // not find its row.
    Sql("INSERT INTO AA0426_INFFIS_TITULOS (CODIGO, DESCRICAO, TITULO1, TITULO2, TITULO3, TITULO4) "
        "VALUES (4, 'PADRAO', 'UM', 'DOIS', 'TRES', 'QUATRO')");
    Sql("INSERT INTO AA0427_INFFIS_INTROD (CODIGO, DESCRICAO, TEXTO) VALUES (3, 'I', 'senhor')");
    Sql("INSERT INTO AA0428_INFFIS_FECHAM (CODIGO, DESCRICAO, TEXTO) VALUES (2, 'F', 'atenciosamente')");
    AbreItens(12);
    // The items page's buttons reach the pages.
    const struct {
        QPushButton* TFrAcoesFiscais::*botao;
        QWidget* TFrAcoesFiscais::*pagina;
        QPushButton* TFrAcoesFiscais::*retorna;
    } botoes[] = {
        {&TFrAcoesFiscais::Button46, &TFrAcoesFiscais::TabSheet5_5, &TFrAcoesFiscais::BitBtn38},
        {&TFrAcoesFiscais::Button47, &TFrAcoesFiscais::TabSheet5_6, &TFrAcoesFiscais::BitBtn40},
        {&TFrAcoesFiscais::Button58, &TFrAcoesFiscais::TabSheet5_8, &TFrAcoesFiscais::BitBtn45},
        {&TFrAcoesFiscais::Button57, &TFrAcoesFiscais::TabSheet5_9, &TFrAcoesFiscais::BitBtn46},
        {&TFrAcoesFiscais::Button45, &TFrAcoesFiscais::TabSheet5_4, &TFrAcoesFiscais::BitBtn36},
        {&TFrAcoesFiscais::Button56, &TFrAcoesFiscais::TabSheet5_7, &TFrAcoesFiscais::BitBtn44},
    };
    for (const auto& b : botoes) {
        QPushButton* botao = w.get()->*b.botao;
        SCOPED_TRACE(botao->text().toStdString());
        // click() does nothing on a disabled button, so this is checked first. Real clicks are
        // used in this loop to test the wiring of the buttons as well as their handlers.
        ASSERT_TRUE(botao->isEnabled());
        botao->click();
        EXPECT_EQ(w->PageControlTab5->ActivePage(), w.get()->*b.pagina);
        (w.get()->*b.retorna)->click();
        EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_2);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
    w->Button56->click();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_7);
    // Left without a row: the design texts stay.
    FrCadastrosApl->MostraModal = [] { return 0; };
    // With the modal answering 0 nothing is picked, and none of the three buttons may touch its
    // memos. The checks that follow compare the long texts by their first letters only.
    w->Button59Click();
    w->Button60Click();
    w->Button61Click();
    EXPECT_EQ(w->Memo3->toPlainText(), "INFORMAÇÃO FISCAL");
    EXPECT_EQ(w->Memo6->toPlainText(), "ALEGAÇÕES FINAIS DO CONTRIBUINTE");
    EXPECT_EQ(w->Memo7->toPlainText().left(11), "Considerand");
    EXPECT_EQ(w->Memo8->toPlainText().left(8), "Ante o e");

    // The pick is prepared before the button is pressed because the register opens, and is
    // answered, inside the click.
    EscolheNoCadastro(FrCadastrosApl->DBGrid55, "CODIGO", "4");
    w->Button59Click();
    // One title row fills four memos, TITULO1 to TITULO4 into Memo3 to Memo6.
    EXPECT_EQ((QStringList{w->Memo3->toPlainText(), w->Memo4->toPlainText(), w->Memo5->toPlainText(),
                           w->Memo6->toPlainText()}),
              (QStringList{"UM", "DOIS", "TRES", "QUATRO"}));
    EscolheNoCadastro(FrCadastrosApl->DBGrid56, "CODIGO", "3");
    w->Button60Click();
    EXPECT_EQ(w->Memo7->toPlainText(), "senhor");
    EscolheNoCadastro(FrCadastrosApl->DBGrid57, "CODIGO", "2");
    w->Button61Click();
    EXPECT_EQ(w->Memo8->toPlainText(), "atenciosamente");
    w->BitBtn44Click();
    EXPECT_EQ(w->PageControlTab5->ActivePage(), w->TabSheet5_2);
}

TEST_F(DefesaAcao, SalvaNoCadastroAddsARowEachTimeAndRefusesAnEmptyMemo) {
    AbreItens(12);
    w->Memo3->setPlainText("titulo d'agua");
    // Two presses with the same text give two rows, 6 and 7: nothing looks for an equal one
    // already saved. The apostrophe in the title must survive the INSERT.
    w->Button63Click();
    w->Button63Click();
    EXPECT_EQ(dialogs.messages(), (QStringList{"feito", "feito"}));
    EXPECT_EQ(Linhas("SELECT * FROM AA0426_INFFIS_TITULOS ORDER BY CODIGO", "CODIGO DESCRICAO TITULO1 TITULO4"),
              (QStringList{"6|IMPORTADO DA TELA|titulo d'agua|ALEGAÇÕES FINAIS DO CONTRIBUINTE",
                           "7|IMPORTADO DA TELA|titulo d'agua|ALEGAÇÕES FINAIS DO CONTRIBUINTE"}));
    w->Button62Click();
    EXPECT_EQ(Linhas("SELECT * FROM AA0427_INFFIS_INTROD", "CODIGO DESCRICAO").join(""), "6|IMPORTADO DA TELA");

    // An empty memo, or one shown in part (a line wider than the box
    // holds), is refused naming its panel, nothing written.
    const QString cortado = ui::RecusaTextoCortado(QStringLiteral("gravado"));
    // Two lines, the second of 70000 letters, which is more than the box shows whole.
    const QString longo = QStringLiteral("ALEGAÇÕES\n") + QString(70000, QLatin1Char('x'));
    const struct {
        const char* nome;
        QPlainTextEdit* TFrAcoesFiscais::*memo;
        void (TFrAcoesFiscais::*salva)();
        const char* tabela;
        bool emParte;
        QString recusa;
    } recusados[] = {
        {"titulos", &TFrAcoesFiscais::Memo5, &TFrAcoesFiscais::Button63Click, "AA0426_INFFIS_TITULOS", false,
         "ÍTENS: o texto é obrigatório; nada foi gravado"},
        {"introducao", &TFrAcoesFiscais::Memo7, &TFrAcoesFiscais::Button62Click, "AA0427_INFFIS_INTROD", false,
         "INTRODUÇÃO: o texto é obrigatório; nada foi gravado"},
        {"fechamento", &TFrAcoesFiscais::Memo8, &TFrAcoesFiscais::Button64Click, "AA0428_INFFIS_FECHAM", false,
         "FECHAMENTO: o texto é obrigatório; nada foi gravado"},
        {"titulos em parte", &TFrAcoesFiscais::Memo5, &TFrAcoesFiscais::Button63Click, "AA0426_INFFIS_TITULOS", true,
         "ÍTENS: " + cortado},
        {"introducao em parte", &TFrAcoesFiscais::Memo7, &TFrAcoesFiscais::Button62Click, "AA0427_INFFIS_INTROD", true,
         "INTRODUÇÃO: " + cortado},
        {"fechamento em parte", &TFrAcoesFiscais::Memo8, &TFrAcoesFiscais::Button64Click, "AA0428_INFFIS_FECHAM", true,
         "FECHAMENTO: " + cortado},
    };
    for (const auto& v : recusados) {
        SCOPED_TRACE(v.nome);
        // Compared with the codes after the press, since earlier steps have already left rows in
        // two of these tables.
        const QStringList antes = Linhas(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(v.tabela)), "CODIGO");
        QPlainTextEdit* memo = w.get()->*v.memo;
        const QString texto = memo->toPlainText();
        if (v.emParte) {
            ui::PoeTextoEditavel(memo, longo);
            // Confirms the setup: if the box did hold the whole text, the refusal below would be
            // tested for the wrong reason.
            ASSERT_FALSE(ui::TextoInteiro(memo));
        } else {
            // Blanks and a line feed alone count as an empty text.
            memo->setPlainText("  \n");
        }
        dialogs.clear();
        (w.get()->*v.salva)();
        EXPECT_EQ(dialogs.messages(), QStringList{v.recusa});
        EXPECT_TRUE(dialogs.questions().isEmpty());
        EXPECT_EQ(Linhas(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(v.tabela)), "CODIGO"), antes);
        // Puts the good text back, so that each case has one bad memo. Button63Click saves several
        // memos together, and one left over would spoil the next case.
        memo->setPlainText(texto);
    }
}

// Unlike the other two saves, the closing shows its whole INSERT, followed by "?", and waits for
// an answer.
TEST_F(DefesaAcao, TheClosingAsksWithItsStatementAndANoWritesNothing) {
    AbreItens(12);
    w->Memo8->setPlainText("fim");
    dialogs.answerNo();
    w->Button64Click();
    // Fatal, because first() on an empty list is not allowed.
    ASSERT_EQ(dialogs.questions().size(), 1);
    EXPECT_EQ(dialogs.questions().first(),
              "INSERT INTO AA0428_INFFIS_FECHAM\n( \nCODIGO, \nDESCRICAO,\nTEXTO\n) VALUES\n(\n6,\n"
              "'IMPORTADO DA TELA',\n'fim'\n)?");
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(Linhas("SELECT * FROM AA0428_INFFIS_FECHAM", "CODIGO").isEmpty());
    dialogs.clear();
    dialogs.answerYes();
    w->Button64Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"feito"});
    // The code is 7 and not 6: the statement shown in the question already held a drawn code, and
    // answering No does not give it back.
    EXPECT_EQ(Linhas("SELECT * FROM AA0428_INFFIS_FECHAM", "CODIGO DESCRICAO TEXTO"),
              QStringList{"7|IMPORTADO DA TELA|fim"});
}

}  // namespace
