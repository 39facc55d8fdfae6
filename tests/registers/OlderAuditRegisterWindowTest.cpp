// The older audit register window on a new audit database: the payment and
// receipt form pickers and registers (a typed form is not left unasked), the
// NCM vigencies with their sections and chapters, the sections' SQL command
// file, and the revenue codes with their filter, guards, view, and transfer
// from the ZUF data.

#include "JanelasAntecTeste.h"

#include "records/Geralbrevanton.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadastros2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

// The fixture shared by the tests below. It owns the window, finds widgets by object name, and
// drives them through signals, clicks and direct text entry instead of a real mouse and keyboard.
// The tests assign MostraModal themselves whenever they need to act while a picker is open.
class Cadastros2 : public JanelaAntec {
protected:
    // The two settings are static members, so they outlive a test and are shared by the whole
    // process: their values are saved before being overwritten, and TearDown puts them back. The
    // window is built last, when the base fixture and the settings are already in place.
    void SetUp() override {
        JanelaAntec::SetUp();
        parcialAnterior = Geralbrevanton::ReceitasAntecParcial;
        totalAnterior = Geralbrevanton::ReceitasAntecTotal;
        Geralbrevanton::ReceitasAntecParcial = QStringLiteral("2175");
        Geralbrevanton::ReceitasAntecTotal = QStringLiteral("1145,2183,1187");
        janela = std::make_unique<TFrCadastros2>();
    }
    void TearDown() override {
        // Teardown mirrors the setup in reverse. The window goes first, while the settings and
        // whatever the base fixture provides still exist; resetting it here matters because a
        // member left to its destructor would outlive JanelaAntec::TearDown.
        janela.reset();
        Geralbrevanton::ReceitasAntecParcial = parcialAnterior;
        Geralbrevanton::ReceitasAntecTotal = totalAnterior;
        JanelaAntec::TearDown();
    }
    // Emits the signal directly, with the grid's current row as the argument, so neither a visible
    // grid nor a mouse position is needed. The row must be chosen beforehand, usually through
    // Linha; on an empty grid the handler gets whatever current index the grid has then.
    static void DuploClique(ui::DBGrid* g) { emit g->doubleClicked(g->currentIndex()); }
    // sendEvent delivers the key synchronously and to the window itself, not to the focused
    // widget. When Esc returns, the handler has already run, so the page and the result can be
    // checked on the next line.
    void Esc() {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(janela.get(), &e);
    }
    // Searches all descendants by object name and type, hidden pages included. A missing widget is
    // recorded as a failure and returned as null, because a fatal assertion cannot be used in a
    // function that returns a value; callers that dereference the result at once rely on the name
    // being right.
    template <class W = QPushButton>
    W* Filho(const char* nome) {
        W* w = janela->findChild<W*>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // QAbstractButton::click does nothing on a disabled button, and this helper does not report
    // that. A test that clicks must therefore check an effect of the click, not just that the call
    // went through.
    void Clica(const char* nome) {
        if (QPushButton* b = Filho(nome)) b->click();
    }
    // setText emits textChanged but not textEdited, so a reaction wired to the latter alone would
    // not run here. It also writes into read-only and disabled boxes, so whether a user could type
    // there has to be asserted separately.
    void Digita(const char* nome, const char* texto) {
        if (QLineEdit* e = Filho<QLineEdit>(nome)) e->setText(QString::fromUtf8(texto));
    }
    QString Texto(const char* nome) {
        QLineEdit* e = Filho<QLineEdit>(nome);
        return e ? e->text() : QString();
    }
    // Puts the grid on the row whose CODIGO is the code.
    static void Linha(ui::DBGrid* g, const QVariant& codigo) {
        // The data source is checked before the data set is used, as a released grid has none. A
        // fatal assertion leaves only this helper, not the test that called it: the test goes on
        // with the grid on whatever row it had, and later failures may be mere consequences.
        ASSERT_NE(g->dataSource(), nullptr);
        ASSERT_TRUE(g->DataSet()->Locate(QStringLiteral("CODIGO"), codigo)) << codigo.toString().toStdString();
    }
    // A page is identified by the object name of the tab sheet that contains it, which is the
    // page's parent widget. An empty text means that no page is visible.
    QString Pagina() const {
        registros::CadastroPagina* p = janela->PaginaVisivel();
        return p ? p->parentWidget()->objectName() : QString();
    }
    // For lists whose order is not part of the expectation: both sides are compared sorted, so the
    // test does not pin an order by accident.
    static QStringList Ordenadas(QStringList l) {
        l.sort();
        return l;
    }
    // Places of the pool not in use. Tests take this number before opening anything and compare it
    // at the end: a query that a page failed to give back would leave it lower.
    int Livres() { return dm.pool().Quantidade() - dm.pool().Ocupados(); }
    // The same count for the second pool, the one behind the ZUF data.
    int LivresApl() { return dmApl.pool().Quantidade() - dmApl.pool().Ocupados(); }

    std::unique_ptr<TFrCadastros2> janela;
    QString parcialAnterior, totalAnterior;
};

// ------------------------------------------------------------ pickers

TEST_F(Cadastros2, PickersReturnTheDoubleClickedFormAndAnEmptyOneOtherwise) {
    Sql("DELETE FROM AUD040_FORMASPGTOS");
    Sql("DELETE FROM AUD041_FORMASRCTOS");
    Sql("INSERT INTO AUD040_FORMASPGTOS (CODIGO, DESCRICAO, CONTACREDORA, CAIXA, CONTROLE) "
        "VALUES ('2', 'DINHEIRO', '1.1.01', 'S', 7)");
    Sql("INSERT INTO AUD040_FORMASPGTOS (CODIGO, DESCRICAO) VALUES ('10', 'CHEQUE')");
    Sql("INSERT INTO AUD041_FORMASRCTOS (CODIGO, DESCRICAO, CONTADEVEDORA, CAIXA, CONTROLE) "
        "VALUES ('3', 'BOLETO', '2.1.05', 'N', 4)");
    // What a pick returns, as one text: the flag, then the five fields.
    struct Registro {
        const char* nome;
        const char* pagina;
        // A pointer to member, applied to the window as (*janela).*r.grade. The row of the table
        // names the grid without holding a widget address, and the compiler checks the name,
        // unlike the object names kept as text.
        ui::DBGrid* TFrCadastros2::*grade;
        const char* retornar;
        // The two pickers return different record types with differently named account fields.
        // Each lambda opens its picker and flattens the record to one text, so that a single loop
        // can compare both.
        std::function<QString(TFrCadastros2&)> escolhe;
        const char* codigo;    // the row double-clicked
        const char* escolhido;
        QStringList ordem;     // the grid's rows, as listed
    };
    const Registro registros[] = {
        {"payment forms", "TabSheet10_6", &TFrCadastros2::DBGrid60, "BitBtn100",
         [](TFrCadastros2& w) {
             const TInfFormaPgto f = w.SelecionaFormaPgto();
             return QStringList{f.Ok() ? "Ok" : "-", f.CODIGO, f.DESCRICAO, f.CONTACREDORA, f.CAIXA,
                                QString::number(f.CONTROLE)}
                 .join(QLatin1Char('|'));
         },
         "2", "Ok|2|DINHEIRO|1.1.01|S|7", {"10", "2"}},
        {"receipt forms", "TabSheet10_5", &TFrCadastros2::DBGrid59, "BitBtn97",
         [](TFrCadastros2& w) {
             const TInfFormaRcto f = w.SelecionaFormaRcto();
             return QStringList{f.Ok() ? "Ok" : "-", f.CODIGO, f.DESCRICAO, f.CONTADEVEDORA, f.CAIXA,
                                QString::number(f.CONTROLE)}
                 .join(QLatin1Char('|'));
         },
         "3", "Ok|3|BOLETO|2.1.05|N|4", {"3"}},
    };
    // The empty record in the same form: "-" for a false Ok(), four empty texts, and 0 for
    // CONTROLE, which makes five bars between six parts.
    const QString vazio = QStringLiteral("-|||||0");
    const int livres = Livres();
    for (const Registro& r : registros) {
        SCOPED_TRACE(r.nome);
        ui::DBGrid* grade = (*janela).*r.grade;
        QString pagina;
        QStringList linhas;
        // MostraModal takes the place of the modal loop: the picker calls it once its page is
        // open, and its return value is the window's result. Everything a user would do must
        // happen inside it. The captured locals are read only after the picker has returned.
        janela->MostraModal = [&] {
            pagina = Pagina();
            linhas = Grade(grade, {"CODIGO"});
            Linha(grade, QString::fromLatin1(r.codigo));
            DuploClique(grade);
            return janela->result();
        };
        EXPECT_EQ(r.escolhe(*janela), QLatin1String(r.escolhido));
        EXPECT_EQ(pagina, QLatin1String(r.pagina));
        // The key is text: "10" comes before "2".
        EXPECT_EQ(linhas, r.ordem);
        // Checked after the picker has returned: the grid is detached from its query and the pool
        // is back at the number taken before the first pick, so the pick leaves nothing held.
        EXPECT_EQ(grade->dataSource(), nullptr);
        EXPECT_EQ(Livres(), livres);

        // Every other way out returns the empty record.
        const std::pair<const char*, std::function<void()>> saidas[] = {
            {"Retornar", [&] { Clica(r.retornar); }},
            {"Esc", [&] { Esc(); }},
            {"close box",
             [&] {
                 // The window is shown first so that close acts on a visible window, as the close
                 // box does.
                 janela->show();
                 janela->close();
             }},
        };
        // These exits reuse the window that has just returned a chosen form. An empty record here
        // therefore also proves that the earlier choice is not carried over into the next call.
        for (const auto& [saida, acao] : saidas) {
            SCOPED_TRACE(saida);
            janela->MostraModal = [&] {
                acao();
                return janela->result();
            };
            EXPECT_EQ(r.escolhe(*janela), vazio);
            EXPECT_EQ(grade->dataSource(), nullptr);
            EXPECT_EQ(Livres(), livres);
        }
    }

    // A double click on an empty grid chooses nothing: the window stays.
    Sql("DELETE FROM AUD040_FORMASPGTOS");
    Sql("DELETE FROM AUD041_FORMASRCTOS");
    for (const Registro& r : registros) {
        SCOPED_TRACE(r.nome);
        ui::DBGrid* grade = (*janela).*r.grade;
        // Starts at -1, a value distinct from the 0 expected below, so the check fails if the
        // lambda never ran. The result is read between the double click and Esc: 0 there means the
        // window was still open, and only Esc ends it.
        int depoisDoClique = -1;
        janela->MostraModal = [&] {
            DuploClique(grade);
            depoisDoClique = janela->result();
            Esc();
            return janela->result();
        };
        EXPECT_EQ(r.escolhe(*janela), vazio);
        EXPECT_EQ(depoisDoClique, 0);
        EXPECT_EQ(Livres(), livres);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// ------------------------------------------------- the older registers

TEST_F(Cadastros2, FormRegistersStoreWhatIsTypedUnderKeysOfTheKeyProcedure) {
    struct Registro {
        const char* nome;
        const char* tabela;
        const char* conta;
        std::function<void(TFrCadastros2&)> abre;
        // Object names of the widgets that play the same part on each page. The two registers
        // differ in table, account column and these names only, so one scenario runs over both; a
        // step added to the loop must hold for the two of them.
        const char *adiciona, *altera, *exclui, *salva, *painel, *rotulo;
        const char *chave, *descricao, *campoConta, *caixa, *controle;
    };
    const Registro registros[] = {
        {"payment forms", "AUD040_FORMASPGTOS", "CONTACREDORA", [](TFrCadastros2& w) { w.AbreFormasPgto(QString()); },
         "Button110", "Button111", "Button112", "BitBtn101", "GroupBox39", "Label221", "Edit116", "Edit117", "Edit118",
         "Edit119", "Edit120"},
        {"receipt forms", "AUD041_FORMASRCTOS", "CONTADEVEDORA", [](TFrCadastros2& w) { w.AbreFormasRcto(QString()); },
         "Button106", "Button107", "Button108", "BitBtn98", "GroupBox38", "Label214", "Edit109", "Edit110", "Edit111",
         "Edit112", "Edit113"},
    };
    // The steps of a turn build on each other: the row added first is the one altered, refused,
    // kept and finally deleted. Moving or dropping a step changes the row text that the later ones
    // expect.
    for (const Registro& r : registros) {
        SCOPED_TRACE(r.nome);
        const QString tabela = QLatin1String(r.tabela);
        const QString linhas = QStringLiteral("SELECT CODIGO, DESCRICAO, ") + QLatin1String(r.conta) +
                               QStringLiteral(", CAIXA, CONTROLE FROM ") + tabela + QStringLiteral(" ORDER BY CODIGO");
        Sql(QStringLiteral("DELETE FROM ") + tabela);
        dialogos.clear();
        r.abre(*janela);
        auto* painel = Filho<QWidget>(r.painel);
        ASSERT_NE(painel, nullptr);
        ui::DBGrid* grade = janela->PaginaVisivel()->Grade;

        // An empty register has no row to alter.
        Clica(r.altera);
        EXPECT_EQ(Mensagens(), QStringList{"tabela vazia ou nenhum registro selecionado"});
        // isVisibleTo asks whether the box would appear if the window did. isVisible would be
        // false for every child of a window that is not on screen, and the check would then pass
        // without proving anything.
        EXPECT_FALSE(painel->isVisibleTo(janela.get()));

        // Every field blank: a row with the key procedure's first number and
        // NULL everywhere else.
        Clica(r.adiciona);
        EXPECT_EQ(Filho<QLabel>(r.rotulo)->text(), QStringLiteral("INCLUSÃO"));
        // Answers are queued before the click, because the question is put and answered inside it;
        // by the time Clica returns the save has been carried out or refused.
        dialogos.answerYes();
        Clica(r.salva);
        // value(0) gives an empty text when no question was asked, so the comparison fails with a
        // readable message instead of indexing past the end of the list.
        EXPECT_EQ(dialogos.questions().value(0), QStringLiteral("você está propondo uma INCLUSÃO. Confirma esta operação?"));
        EXPECT_EQ(Linhas(linhas), QStringList{"1||||"});
        // The joined text "1||||" shows a NULL as nothing, just as it would an empty string, so
        // this count is what proves that the blank boxes were stored as NULL.
        EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + tabela +
                         QStringLiteral(" WHERE DESCRICAO IS NULL AND CAIXA IS NULL AND CONTROLE IS NULL AND ") +
                         QLatin1String(r.conta) + QStringLiteral(" IS NULL")),
                  QStringList{"1"});
        EXPECT_FALSE(painel->isVisibleTo(janela.get()));

        // An apostrophe is stored as typed; "Caixa?" keeps one capital.
        Linha(grade, QStringLiteral("1"));
        Clica(r.altera);
        EXPECT_EQ(Filho<QLabel>(r.rotulo)->text(), QStringLiteral("ALTERACÃO"));
        EXPECT_EQ(Texto(r.chave), QStringLiteral("1"));
        Digita(r.descricao, "D'ÁGUA");
        Digita(r.campoConta, "3.1");
        Digita(r.caixa, "sx");
        // Two letters were typed in lower case: the box has turned "sx" into a capital and kept
        // just the first, already before saving.
        EXPECT_EQ(Texto(r.caixa), QStringLiteral("S"));
        Digita(r.controle, "12");
        dialogos.answerYes();
        Clica(r.salva);
        EXPECT_EQ(Linhas(linhas), QStringList{"1|D'ÁGUA|3.1|S|12"});

        // A "Controle" that is no whole number is refused by the database:
        // the error names the window, and the box stays open.
        Linha(grade, QStringLiteral("1"));
        Clica(r.altera);
        Digita(r.controle, "doze");
        dialogos.answerYes();
        Clica(r.salva);
        // Fatal, because the next line indexes the list. The Yes queued above is needed in this
        // case: "doze" passes the form's own checks and fails only when the confirmed statement
        // reaches the database.
        ASSERT_EQ(Erros().size(), 1);
        EXPECT_TRUE(Erros()[0].startsWith(QStringLiteral("ERRO ROTINA TFrAuditorias::aaa: "))) << Erros()[0].toStdString();
        EXPECT_TRUE(painel->isVisibleTo(janela.get()));
        EXPECT_EQ(Linhas(linhas), QStringList{"1|D'ÁGUA|3.1|S|12"});

        // "Caixa?" takes S or N only: another letter is refused naming the
        // field, before any question, and the box stays open.
        dialogos.clear();
        // The box is still open from the refused save. Choosing the row and pressing "Altera"
        // again loads the stored values, which replaces the rejected "doze" by 12; the row
        // expected after the later save depends on that.
        Linha(grade, QStringLiteral("1"));
        Clica(r.altera);
        Digita(r.caixa, "x");
        Clica(r.salva);
        EXPECT_EQ(Erros().size(), 1) << Mensagens().join(" | ").toStdString();
        EXPECT_TRUE(Erros().value(0).contains(QStringLiteral("VALOR INVÁLIDO no campo Caixa?: 'X' (valores aceitos: S, N)")))
            << Erros().value(0).toStdString();
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_TRUE(painel->isVisibleTo(janela.get()));
        EXPECT_EQ(Linhas(linhas), QStringList{"1|D'ÁGUA|3.1|S|12"});
        // The correction is made in the box left open by the refusal, without pressing "Altera"
        // again, so this also shows that the alteration in progress survives a refused save.
        Digita(r.caixa, "n");
        dialogos.answerYes();
        Clica(r.salva);
        EXPECT_EQ(Linhas(linhas), QStringList{"1|D'ÁGUA|3.1|N|12"});
        // Puts back the 'S' that the remaining expectations of this turn are written with.
        Sql(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET CAIXA = 'S'"));

        // No hides the box and writes nothing.
        Clica(r.adiciona);
        Digita(r.descricao, "OUTRA");
        dialogos.answerNo();
        Clica(r.salva);
        EXPECT_FALSE(painel->isVisibleTo(janela.get()));
        EXPECT_EQ(Linhas(linhas), QStringList{"1|D'ÁGUA|3.1|S|12"});

        // Nothing keeps a form: it is deleted.
        Linha(grade, QStringLiteral("1"));
        Clica(r.exclui);
        EXPECT_EQ(Filho<QLabel>(r.rotulo)->text(), QStringLiteral("EXCLUSÃO"));
        dialogos.answerYes();
        Clica(r.salva);
        EXPECT_EQ(Linhas(linhas), QStringList{});
        janela->PaginaVisivel()->Libera();
    }
}

// Each case opens the payment form picker on one known row, presses "&Adiciona" or "Altera", types
// or leaves the boxes alone, and then presses the return button. What is compared is the exact
// list of questions, whether the window closed, and the table afterwards.
TEST_F(Cadastros2, RetornarOverATypedFormAsksWhetherToSaveItAndDoesWhatTheAnswerSays) {
    const QString salva = QStringLiteral("os dados digitados não foram salvos. Salva antes de retornar?");
    const QString semSalvar = QStringLiteral("retorna sem salvar os dados digitados?");
    const QString inclusao = QStringLiteral("você está propondo uma INCLUSÃO. Confirma esta operação?");
    const QString alteracao = QStringLiteral("você está propondo uma ALTERACÃO. Confirma esta operação?");
    const QStringList antes{"DINHEIRO|S"};
    struct Caso {
        const char* nome;
        const char* operacao;   // "&Adiciona" or "Altera"
        const char* descricao;  // typed in its box (nullptr: nothing typed)
        const char* caixa;      // typed in "Caixa?" (nullptr: nothing typed)
        // One answer per question, in the order asked, true being Sim. {true, false} means: save
        // before returning, then refuse the confirmation of the save. An empty list stands for a
        // return that must ask nothing.
        std::vector<bool> respostas;
        QStringList perguntas;
        bool fecha;
        QStringList linhas;  // the register afterwards, by description
        bool erro = false;
    };
    // A save stands or falls as a whole: the page closes only when the save went through, or when
    // the typed data was given up with a second answer. The case that types only "n" shows that a
    // change in "Caixa?" alone counts as typed data.
    const Caso casos[] = {
        {"add, Sim: saved, then closed", "Button110", "CHEQUE", nullptr, {true, true}, {salva, inclusao}, true,
         {"CHEQUE|", "DINHEIRO|S"}},
        {"alteration, Sim: saved, then closed", "Button111", "DINHEIRO VIVO", nullptr, {true, true}, {salva, alteracao},
         true, {"DINHEIRO VIVO|S"}},
        {"Sim, then a No to the confirmation: nothing written, the page stays", "Button110", "CHEQUE", nullptr,
         {true, false}, {salva, inclusao}, false, antes},
        {"Sim, a box refused: nothing written, the page stays", "Button110", "CHEQUE", "x", {true}, {salva}, false, antes,
         true},
        {"Não, then Sim: dropped and closed", "Button110", "CHEQUE", nullptr, {false, true}, {salva, semSalvar}, true,
         antes},
        {"Não, then Não: the page stays", "Button111", nullptr, "n", {false, false}, {salva, semSalvar}, false, antes},
        {"add, nothing typed: closed unasked", "Button110", nullptr, nullptr, {}, {}, true, antes},
        {"alteration, nothing changed: closed unasked", "Button111", nullptr, nullptr, {}, {}, true, antes},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case starts from the same single row, because some of them add to the table or
        // alter it.
        Sql("DELETE FROM AUD040_FORMASPGTOS");
        Sql("INSERT INTO AUD040_FORMASPGTOS (CODIGO, DESCRICAO, CAIXA) VALUES ('2', 'DINHEIRO', 'S')");
        dialogos.clear();
        bool fechou = false, painelAberto = false;
        QString descricao;
        janela->MostraModal = [&] {
            Linha(janela->DBGrid60, QStringLiteral("2"));
            Clica(c.operacao);
            if (c.descricao) Digita("Edit117", c.descricao);
            if (c.caixa) Digita("Edit119", c.caixa);
            for (bool r : c.respostas) dialogos.answerQuestion(r);
            Clica("BitBtn100");
            // State is read inside the lambda, while the picker is still running, since its return
            // may reset the page. The result is 2 when the window closed without a choice and not
            // 2 when the page stayed.
            fechou = janela->result() == 2;
            painelAberto = Filho<QWidget>("GroupBox39")->isVisibleTo(janela.get());
            descricao = Texto("Edit117");
            return janela->result();
        };
        // Saving a form is not choosing it: the record comes back empty in every case, including
        // those where the row was written and the window closed.
        EXPECT_FALSE(janela->SelecionaFormaPgto().Ok());
        EXPECT_EQ(dialogos.questions(), c.perguntas);
        // Together with the question list this makes the dialogue exact: a question too many shows
        // in the list, and an answer that was never asked for stays pending.
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        EXPECT_EQ(fechou, c.fecha);
        EXPECT_EQ(Linhas("SELECT DESCRICAO, CAIXA FROM AUD040_FORMASPGTOS ORDER BY DESCRICAO"), c.linhas);
        EXPECT_EQ(Erros().size(), c.erro ? 1 : 0) << Erros().join(" | ").toStdString();
        // A refused save leaves the box open with what was typed.
        if (c.erro) {
            EXPECT_TRUE(painelAberto);
            EXPECT_EQ(descricao, QLatin1String(c.descricao));
        }
    }
}

// ------------------------------------------------------- NCM vigencies
// ------------------------------------------------------- NCM vigencies

class VigenciasNcm : public Cadastros2 {
protected:
    // Rows are deleted from the chapters upwards and inserted from the vigencies downwards, so
    // that no statement leaves a child row without its parent, which foreign keys between the
    // three tables would reject.
    void SetUp() override {
        Cadastros2::SetUp();
        Sql("DELETE FROM NCM_3_CAPITULO");
        Sql("DELETE FROM NCM_2_SECAO");
        Sql("DELETE FROM NCM_1_VIGENCIA");
        // Vigency 5 with two sections, the first with one chapter; vigency 6
        // without sections.
        Sql("INSERT INTO NCM_1_VIGENCIA (CODIGO, DESCRICAO, DTA_INI_VIG, DTA_FIM_VIG) "
            "VALUES (5, 'NCM 2012', '2012-01-01', '2016-12-31')");
        Sql("INSERT INTO NCM_1_VIGENCIA (CODIGO, DESCRICAO, DTA_INI_VIG) VALUES (6, 'NCM 2017', '2017-01-01')");
        Sql("INSERT INTO NCM_2_SECAO (CODIGO, CODVIGENCIA, DESCRICAO, SIGLA) VALUES (10, 5, 'SEÇÃO I', 'I')");
        Sql("INSERT INTO NCM_2_SECAO (CODIGO, CODVIGENCIA, DESCRICAO, SIGLA) VALUES (11, 5, 'SEÇÃO II', 'II')");
        Sql("INSERT INTO NCM_3_CAPITULO (CODIGO, CODSECAO, DESCRICAO) VALUES (100, 10, 'ANIMAIS VIVOS')");
    }
    // Reads the heading labels in the order given, through pointers to members, so that a whole
    // heading is compared as one list.
    QStringList Rotulos(std::initializer_list<QLabel* TFrCadastros2::*> rotulos) {
        QStringList r;
        for (auto m : rotulos) r << ((*janela).*m)->text();
        return r;
    }
};

// One walk through a single window, in which the steps depend on each other: deleting section 11
// leaves only 10, the new section then brings the list back to two, and the chapters opened are
// those of the section that could not be deleted.
TEST_F(VigenciasNcm, TheTreeIsWalkedDownAndBackAndRowsWithDependantsStay) {
    using T = TFrCadastros2;
    const int livres = Livres();
    janela->AbreNcmVigencias(QString());
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet10_3_1"));

    // A vigency with sections is refused when the deletion is saved.
    Linha(janela->DBGrid51, 5);
    Clica("Button97");
    // The button itself refuses nothing here: the box opens and the question is answered Yes
    // before the refusal comes. The revenue codes behave otherwise and refuse at the button.
    EXPECT_TRUE(Filho<QWidget>("GroupBox35")->isVisibleTo(janela.get()));
    dialogos.answerYes();
    Clica("BitBtn90");
    EXPECT_EQ(Mensagens(), QStringList{"registro não pode ser excluido por motivo 1"});
    EXPECT_EQ(Linhas("SELECT CODIGO FROM NCM_1_VIGENCIA ORDER BY CODIGO"), (QStringList{"5", "6"}));

    // Down to the sections of vigency 5.
    Linha(janela->DBGrid51, 5);
    DuploClique(janela->DBGrid51);
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet10_3_2"));
    EXPECT_EQ(Ordenadas(Grade(janela->DBGrid52, {"CODIGO"})), (QStringList{"10", "11"}));
    EXPECT_EQ(Rotulos({&T::LabelSecoesVigCodigo, &T::LabelSecoesVigDescricao, &T::LabelSecoesVigInicio}),
              (QStringList{"5", "NCM 2012", "01/01/2012"}));

    // A section with chapters stays; one without goes.
    dialogos.clear();
    Linha(janela->DBGrid52, 10);
    Clica("Button100");
    dialogos.answerYes();
    Clica("BitBtn92");
    EXPECT_EQ(Mensagens(), QStringList{"registro não pode ser excluido por motivo 1"});
    Linha(janela->DBGrid52, 11);
    Clica("Button100");
    dialogos.answerYes();
    Clica("BitBtn92");
    EXPECT_EQ(Linhas("SELECT CODIGO FROM NCM_2_SECAO ORDER BY CODIGO"), QStringList{"10"});

    // A new section is filed under the double-clicked vigency, and the page
    // lists that vigency's sections again.
    Clica("Button98");
    // The owner's code is filled in by the page and its box is disabled, so a section cannot be
    // moved to another vigency by typing.
    EXPECT_EQ(Texto("Edit107"), QStringLiteral("5"));
    EXPECT_FALSE(Filho<QLineEdit>("Edit107")->isEnabled());
    Digita("Edit108", "SEÇÃO XXI");
    dialogos.answerYes();
    Clica("BitBtn92");
    // The key of the new section is not known to the test, so the row is found by excluding 10,
    // the only section left. The last part is empty because no SIGLA was typed.
    EXPECT_EQ(Linhas("SELECT CODVIGENCIA, DESCRICAO, SIGLA FROM NCM_2_SECAO WHERE CODIGO <> 10"),
              QStringList{"5|SEÇÃO XXI|"});
    EXPECT_EQ(Grade(janela->DBGrid52, {"CODIGO"}).size(), 2);
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet10_3_2"));

    // Down to the chapters of section 10: read only, headed by both rows.
    Linha(janela->DBGrid52, 10);
    DuploClique(janela->DBGrid52);
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet10_3_3"));
    EXPECT_EQ(Grade(janela->DBGrid53, {"CODIGO", "CODSECAO", "DESCRICAO"}), QStringList{"100|10|ANIMAIS VIVOS"});
    EXPECT_EQ(Rotulos({&T::LabelCapVigCodigo, &T::LabelCapVigDescricao, &T::LabelCapVigInicio, &T::LabelCapSecCodigo,
                       &T::LabelCapSecDescricao, &T::LabelCapSecSigla}),
              (QStringList{"5", "NCM 2012", "01/01/2012", "10", "SEÇÃO I", "I"}));
    EXPECT_FALSE(janela->PaginaCapitulos->BotaoAdiciona->isVisibleTo(janela->PaginaCapitulos));

    // Esc climbs back one page at a time, each giving its grid back; on the
    // vigencies it closes the window.
    Esc();
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet10_3_2"));
    EXPECT_EQ(janela->DBGrid53->dataSource(), nullptr);
    Esc();
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet10_3_1"));
    EXPECT_EQ(janela->DBGrid52->dataSource(), nullptr);
    // Still 0 after two steps up: Esc on an inner page must not end the window. Only the third
    // Esc, on the vigencies, changes the result to 2.
    EXPECT_EQ(janela->result(), 0);
    Esc();
    EXPECT_EQ(janela->result(), 2);
    EXPECT_EQ(janela->DBGrid51->dataSource(), nullptr);
    EXPECT_EQ(Livres(), livres);
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

// Two empty lists in one modal run, the sections of vigency 6 and then the vigencies themselves,
// and one message is expected from each. The pool is compared only at the end, after the page was
// opened a second time over its first query, so a query dropped on reopening would be noticed.
TEST_F(VigenciasNcm, AnEmptyGridChoosesNothingAndTheEntryReturnsEveryQuery) {
    const int livres = Livres();
    int resultado = -1;
    janela->MostraModal = [&] {
        // Vigency 6 has no sections: a double click on its empty list.
        Linha(janela->DBGrid51, 6);
        DuploClique(janela->DBGrid51);
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet10_3_2"));
        DuploClique(janela->DBGrid52);
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet10_3_2"));
        Esc();
        // An empty list of vigencies.
        Sql("DELETE FROM NCM_3_CAPITULO");
        Sql("DELETE FROM NCM_2_SECAO");
        Sql("DELETE FROM NCM_1_VIGENCIA");
        janela->AbreNcmVigencias(QString());
        DuploClique(janela->DBGrid51);
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet10_3_1"));
        janela->show();
        janela->close();
        resultado = janela->result();
        return resultado;
    };
    // The entry returns 0 although the window's own result, kept in resultado, is 2: closing
    // without a choice yields no vigency code.
    EXPECT_EQ(janela->MostraNcmVigencias(), 0);
    EXPECT_EQ(resultado, 2);
    EXPECT_EQ(Mensagens(), (QStringList{"nenhum registro selecionado", "nenhum registro selecionado"}));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_EQ(Livres(), livres);
}

TEST_F(VigenciasNcm, VigencyDatesAreReadStrictlyAndAStartAfterTheEndIsRefused) {
    janela->AbreNcmVigencias(QString());
    // Leaves out the two vigencies of the setup, so the query lists exactly what this test has
    // saved, without knowing the new keys.
    const QString novas = QStringLiteral("SELECT DESCRICAO, DTA_INI_VIG, DTA_FIM_VIG, CONTROLE FROM NCM_1_VIGENCIA "
                                         "WHERE CODIGO NOT IN (5, 6)");
    struct Caso {
        const char *inicio, *fim;
        QString erro;  // empty: saved
    };
    // Three different refusals: a well-formed day that does not exist (31 February), a month 13
    // after a valid start, and two valid dates in the wrong order, 2 January 2022 after 1 January
    // 2022. The message names the field, or both dates when the order is at fault.
    const Caso casos[] = {
        {"31/02/2020", "", QStringLiteral("ERRO ROTINA TFrAuditorias::aaa: DATA INVÁLIDA no campo Data Inicio: '31/02/2020'")},
        {"01/01/2020", "12/13/2020", QStringLiteral("ERRO ROTINA TFrAuditorias::aaa: DATA INVÁLIDA no campo Data fim: '12/13/2020'")},
        {"02/01/2022", "01/01/2022",
         QStringLiteral("ERRO ROTINA TFrAuditorias::aaa: DATA INVÁLIDA: Data Inicio (02/01/2022) posterior à Data fim "
                        "(01/01/2022)")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.inicio);
        dialogos.clear();
        // From the second case on, the box is still open from the refusal before. The add button
        // starts the form again, and the texts typed next replace the earlier ones.
        Clica("Button95");
        Digita("Edit102", "NCM 2022");
        Digita("Edit103", c.inicio);
        Digita("Edit104", c.fim);
        Clica("BitBtn90");
        EXPECT_EQ(Erros(), QStringList{c.erro});
        // Refused before the question; the box stays open.
        EXPECT_TRUE(dialogos.questions().isEmpty());
        EXPECT_TRUE(Filho<QWidget>("GroupBox35")->isVisibleTo(janela.get()));
        EXPECT_EQ(Linhas(novas), QStringList{});
    }
    // A date left in its empty mask is NULL; the same day at both ends is
    // accepted.
    Clica("Button95");
    Digita("Edit102", "NCM 2022");
    Digita("Edit103", "01/01/2022");
    Digita("Edit105", "3");
    dialogos.answerYes();
    Clica("BitBtn90");
    Clica("Button95");
    Digita("Edit102", "UM DIA");
    Digita("Edit103", "05/05/2023");
    Digita("Edit104", "05/05/2023");
    dialogos.answerYes();
    Clica("BitBtn90");
    // Each row also proves that "&Adiciona" empties the boxes. The last refused case left
    // 01/01/2022 in the end date, yet the first row has none; the first row was saved with control
    // number 3, yet the second has none.
    EXPECT_EQ(Ordenadas(Linhas(novas)), (QStringList{"NCM 2022|01/01/2022||3", "UM DIA|05/05/2023|05/05/2023|"}));
    // "Altera" shows the stored dates as typed.
    Linha(janela->DBGrid51, 5);
    Clica("Button96");
    EXPECT_EQ(Texto("Edit103"), QStringLiteral("01/01/2012"));
    EXPECT_EQ(Texto("Edit104"), QStringLiteral("31/12/2016"));
}

// The command button belongs to the sections page, hence the walk through vigency 5. The third
// statement of the file repeats key 901, so it can fail only if the first has already run in the
// same unit; that makes the rollback of the first two observable.
TEST_F(VigenciasNcm, TheCommandFileRunsTheConfirmedLinesAsOneUnit) {
    const QString arquivo = pasta.file(QStringLiteral("comandos.txt"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("INSERT INTO NCM_1_VIGENCIA (CODIGO, DESCRICAO) VALUES (901, 'A')\r\n"
            "INSERT INTO NCM_1_VIGENCIA (CODIGO, DESCRICAO) VALUES (902, 'B')\r\n"
            "INSERT INTO NCM_1_VIGENCIA (CODIGO, DESCRICAO) VALUES (901, 'C')\r\n");
    f.close();
    const QString linhas = QStringLiteral("SELECT CODIGO, DESCRICAO FROM NCM_1_VIGENCIA WHERE CODIGO > 900");
    janela->AbreNcmVigencias(QString());
    Linha(janela->DBGrid51, 5);
    DuploClique(janela->DBGrid51);

    // No at the second line: the first alone runs.
    dialogos.answerOpenFile(arquivo).answerYes().answerNo();
    Clica("Button176");
    // The third line is never offered: a No ends the reading of the file and does not merely skip
    // one statement, while what was confirmed before it is kept.
    EXPECT_EQ(dialogos.questions(), (QStringList{"INSERT INTO NCM_1_VIGENCIA (CODIGO, DESCRICAO) VALUES (901, 'A')?",
                                                 "INSERT INTO NCM_1_VIGENCIA (CODIGO, DESCRICAO) VALUES (902, 'B')?"}));
    EXPECT_EQ(Linhas(linhas), QStringList{"901|A"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();

    // All three confirmed, the third failing: none of them stays, and the
    // error names line 3.
    Sql("DELETE FROM NCM_1_VIGENCIA WHERE CODIGO > 900");
    // Drops the questions and messages of the first run, so that the counts below concern the
    // second alone.
    dialogos.clear();
    dialogos.answerOpenFile(arquivo).answerYes().answerYes().answerYes();
    Clica("Button176");
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].contains(QStringLiteral("linha 3"))) << Erros()[0].toStdString();
    EXPECT_EQ(Linhas(linhas), QStringList{});
    // "Exporta txt" has nothing to do.
    EXPECT_FALSE(janela->Button175->isEnabled());
}

// A last line without its end (LF or CR LF ends before it) may be a
// statement cut short: the file runs nothing and names the line, as a NUL in
// a line does, before the first question; a whole file runs.
TEST_F(VigenciasNcm, TheCommandFileNamesACutLastLineAndRefusesANul) {
    const QString arquivo = pasta.file(QStringLiteral("comandos.txt"));
    // Neither statement carries a line end; each case adds its own, which is the only difference
    // between a cut file and a whole one.
    const QByteArray a = "INSERT INTO NCM_1_VIGENCIA (CODIGO, DESCRICAO) VALUES (901, 'A')";
    const QByteArray b = "INSERT INTO NCM_1_VIGENCIA (CODIGO, DESCRICAO) VALUES (902, 'B')";
    const QString cortada = "arquivo " + arquivo +
                            QString::fromUtf8(" recusado, nenhum comando foi executado: linha 2: última linha sem fim "
                                              "de linha: o arquivo pode estar cortado");
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QStringList mensagens;
        int perguntas;
        QStringList gravadas;
    };
    // The NUL case needs QByteArray with an explicit length of 5, since a plain C string would end
    // at the NUL. Its position counts from 1 within the line: 60 characters up to the opening
    // quote, the quote as 61, B as 62, the NUL as 63.
    const Caso casos[] = {
        {"LF ends, the last cut", a + "\n" + b, {cortada}, 0, {}},
        {"CR LF ends, the last cut", a + "\r\n" + b, {cortada}, 0, {}},
        {"whole", a + "\r\n" + b + "\r\n", {}, 2, {"901|A", "902|B"}},
        {"a NUL in a text", a + "\r\n" + QByteArray(b).replace("'B'", QByteArray("'B\0X'", 5)) + "\r\n",
         {"arquivo " + arquivo + QString::fromUtf8(" recusado, nenhum comando foi executado: linha 2: byte NUL na posição 63")},
         0, {}},
    };
    const QString linhas = QStringLiteral("SELECT CODIGO, DESCRICAO FROM NCM_1_VIGENCIA WHERE CODIGO > 900");
    janela->AbreNcmVigencias(QString());
    Linha(janela->DBGrid51, 5);
    DuploClique(janela->DBGrid51);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM NCM_1_VIGENCIA WHERE CODIGO > 900");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        // Closing flushes the bytes to disk before the window opens the same path.
        f.close();
        dialogos.clear();
        // Two Yes answers are queued in every case, also where none should be used: if a refused
        // file did put its questions, they would be confirmed, and both the count and the table
        // would show it. Unused answers are dropped by the clear of the next turn.
        dialogos.answerOpenFile(arquivo).answerYes().answerYes();
        Clica("Button176");
        // The refusal of a file is an ordinary message, not an error, so the two lists are checked
        // apart. A file that runs to its end produces no message at all.
        EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
        EXPECT_EQ(Mensagens().join("|").toStdString(), c.mensagens.join("|").toStdString());
        EXPECT_EQ(dialogos.questions().size(), c.perguntas);
        EXPECT_EQ(Linhas(linhas), c.gravadas);
    }
}

// --------------------------------------------------------- revenue codes

class ReceitasEstaduais : public Cadastros2 {
protected:
    // Besides the register, the tables that can name a revenue code are emptied, so that a row
    // left there cannot stop a deletion. Of the codes in the fixture's settings, 2183 is
    // deliberately absent from the register, and only 2175 has a control number.
    void SetUp() override {
        Cadastros2::SetUp();
        for (const char* t : {"AUD000_DAE", "AUD005_GNRE", "AUD061_AI_NF_DEMONS", "AUD065_DN_EXP_DEMONS",
                              "AUD090_CADRECEITAS_QZ"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (1145, 'ICMS ST')");
        Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (1187, 'ST OUTRAS')");
        Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO) VALUES (1500, 'ICMS NORMAL')");
        Sql("INSERT INTO AUD090_CADRECEITAS_QZ (CODIGO, DESCRICAO, CONTROLE) VALUES (2175, 'ANTECIPACAO PARCIAL', 8)");
    }
    static constexpr const char* kLinhas = "SELECT CODIGO, DESCRICAO, CONTROLE FROM AUD090_CADRECEITAS_QZ ORDER BY CODIGO";
};

TEST_F(ReceitasEstaduais, TheFilterListsTheCodesOfTheSettingsAndAnEmptyListGivesAnEmptyGrid) {
    struct Caso {
        int item;  // -1: none chosen
        const char *parcial, *total;
        QStringList codigos;
    };
    // The first case opens the page that the later clicks act on. Item 2 gives 1145 and 1187 out
    // of "1145,2183,1187", as 2183 has no row. In the last two cases the setting is empty or only
    // a blank and a comma: the list must be empty, neither an SQL error nor the whole register.
    const Caso casos[] = {
        {-1, "2175", "1145,2183,1187", {"1145", "1187", "1500", "2175"}},
        {1, "2175", "1145,2183,1187", {"2175"}},
        {2, "2175", "1145,2183,1187", {"1145", "1187"}},
        {0, "2175", "1145,2183,1187", {"1145", "1187", "1500", "2175"}},
        {1, "", "1145", {}},
        {2, "2175", " , ", {}},
    };
    const int livres = Livres();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        // The settings change before the click and the page is not rebuilt, so the filter has to
        // read them on each choice. No case repeats the item of the one before, which means every
        // click really changes the choice.
        Geralbrevanton::ReceitasAntecParcial = QLatin1String(c.parcial);
        Geralbrevanton::ReceitasAntecTotal = QLatin1String(c.total);
        if (c.item < 0) janela->AbreCadReceitasEstaduais(QString());
        else janela->RadioGroup1->button(c.item)->click();
        EXPECT_EQ(Pagina(), QStringLiteral("TabSheet15_1"));
        EXPECT_EQ(Grade(janela->DBGrid80, {"CODIGO"}), c.codigos);
    }
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    EXPECT_TRUE(relatos.empty());

    // The picker opens on an empty list too; a double click there chooses
    // nothing, one on a row chooses it.
    Geralbrevanton::ReceitasAntecParcial = QString();
    janela->RadioGroup1->button(1)->click();
    // The page is released with item 1 still chosen and its setting empty, so the picker opened
    // next starts on an empty list.
    janela->PaginaReceitas->Libera();
    QList<int> resultados;
    janela->MostraModal = [&] {
        DuploClique(janela->DBGrid80);
        resultados << janela->result();
        janela->RadioGroup1->button(0)->click();
        Linha(janela->DBGrid80, 2175);
        DuploClique(janela->DBGrid80);
        resultados << janela->result();
        return janela->result();
    };
    const TCadRecEstadQzEmp r = janela->SelecionaReceitaEstadual();
    // Both double clicks are recorded in one run: 0 for the one on the empty list, which leaves
    // the window open, then 1 for the one on row 2175 after the filter was set back to item 0.
    EXPECT_EQ(resultados, (QList<int>{0, 1}));
    EXPECT_TRUE(r.Encontrado());
    EXPECT_EQ(r.CODIGO, 2175);
    EXPECT_EQ(r.DESCRICAO, QStringLiteral("ANTECIPACAO PARCIAL"));
    EXPECT_EQ(r.CONTROLE, 8);
    EXPECT_EQ(janela->DBGrid80->dataSource(), nullptr);
    EXPECT_EQ(Livres(), livres);
}

TEST_F(ReceitasEstaduais, ACodeNamedByADaeAGnreOrADebitStatementIsNotDeleted) {
    // One way of naming code 1187 per case. The debit statement keeps the code as text, here with
    // a leading blank, so the guard has to match ' 1187' with the number 1187.
    const std::pair<const char*, const char*> casos[] = {
        {"DAE", "INSERT INTO AUD000_DAE (CODIGO, CODDAE, COMPETENCIA, CODRECEITA, VALOR_PRINC) "
                "VALUES (1, 900, '2024/03', 1187, 100)"},
        {"GNRE", "INSERT INTO AUD005_GNRE (CODIGO, CODESTAB, COD_EM_GNRE, COMPETENCIA, CODRECEITA, COD_AGENTE_ARREC, "
                 "VALOR_PRINC) VALUES (1, 1, 11, '2024/03', 1187, 7, 30)"},
        {"debit statement", "INSERT INTO AUD061_AI_NF_DEMONS (CODIGO, CODIGO_AI_NF, PER_APU_ANO, PER_APU_MES, "
                            "VLR_DEBITO, COD_RECEITA) VALUES (1, 1, 2024, 1, 5, ' 1187')"},
    };
    janela->AbreCadReceitasEstaduais(QString());
    // The three tables are emptied on each turn, so that just one of them names the code. Without
    // that, a row from an earlier turn could cause the refusal and hide a guard that does not
    // work.
    for (const auto& [nome, insere] : casos) {
        SCOPED_TRACE(nome);
        for (const char* t : {"AUD000_DAE", "AUD005_GNRE", "AUD061_AI_NF_DEMONS"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Sql(QString::fromLatin1(insere));
        dialogos.clear();
        Linha(janela->DBGrid80, 1187);
        Clica("Button179");
        EXPECT_EQ(Mensagens(), QStringList{"registro não pode ser excluido por motivo 1"});
        // The refusal comes at the delete button: the box is not opened and no answer is queued.
        EXPECT_FALSE(Filho<QWidget>("GroupBox68")->isVisibleTo(janela.get()));
    }
    // A code nothing names is deleted.
    Linha(janela->DBGrid80, 1500);
    Clica("Button179");
    EXPECT_EQ(Filho<QLabel>("Label349")->text(), QStringLiteral("EXCLUI DADOS"));
    dialogos.answerYes();
    Clica("BitBtn145");
    EXPECT_EQ(dialogos.questions().value(0), QStringLiteral("você está propondo uma EXCLUI DADOS. Confirma esta operação?"));
    EXPECT_EQ(Linhas("SELECT CODIGO FROM AUD090_CADRECEITAS_QZ ORDER BY CODIGO"), (QStringList{"1145", "1187", "2175"}));
    // The list, read again, stands on the row now at the deleted one's place
    // (the third); after the last row goes, on the new last one.
    const auto atual = [this] {
        return std::as_const(*janela->DBGrid80->DataSet()).FieldByName(QStringLiteral("CODIGO")).AsString();
    };
    EXPECT_EQ(atual(), QStringLiteral("2175"));
    Sql("DELETE FROM AUD000_DAE");
    Sql("DELETE FROM AUD005_GNRE");
    Sql("DELETE FROM AUD061_AI_NF_DEMONS");
    // No row is chosen here on purpose: the deletion acts on 2175, where the previous one left the
    // grid. With it gone, 1145 and 1187 remain, and the grid stands on 1187.
    Clica("Button179");
    dialogos.answerYes();
    Clica("BitBtn145");
    EXPECT_EQ(atual(), QStringLiteral("1187"));
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(ReceitasEstaduais, ViewShowsTheRowReadOnlyAlterationKeepsTheCodeAndAdditionTakesTheTypedOne) {
    janela->AbreCadReceitasEstaduais(QString());
    auto* salva = Filho("BitBtn145");
    auto* desiste = Filho("BitBtn146");
    // Both buttons are dereferenced directly below, so the test stops here if either is missing.
    ASSERT_TRUE(salva && desiste);

    Linha(janela->DBGrid80, 2175);
    Clica("Button180");
    EXPECT_EQ((QStringList{Texto("Edit155"), Texto("Edit156"), Texto("Edit157")}),
              (QStringList{"2175", "ANTECIPACAO PARCIAL", "8"}));
    for (const char* e : {"Edit155", "Edit156", "Edit157"}) EXPECT_TRUE(Filho<QLineEdit>(e)->isReadOnly()) << e;
    EXPECT_FALSE(salva->isVisibleTo(janela.get()));
    EXPECT_EQ(desiste->text(), QStringLiteral("Volta"));
    Clica("BitBtn146");
    EXPECT_FALSE(Filho<QWidget>("GroupBox68")->isVisibleTo(janela.get()));

    // An alteration writes the description and the control number, never a
    // changed code; the list stays on the row.
    Linha(janela->DBGrid80, 1187);
    Clica("Button178");
    // View and alteration use the same box. The view has hidden the save button, locked the fields
    // and changed the caption to "Volta", so the alteration has to undo all three; running it
    // after the view is what tests that.
    EXPECT_TRUE(salva->isVisibleTo(janela.get()));
    EXPECT_EQ(desiste->text(), QStringLiteral("Desiste"));
    EXPECT_FALSE(Filho<QLineEdit>("Edit156")->isReadOnly());
    // The code box accepts the new text, but the row is still written under 1187: the list below
    // contains no 9999.
    Digita("Edit155", "9999");
    Digita("Edit156", "ST OUTRAS UFS");
    Digita("Edit157", "4");
    dialogos.answerYes();
    Clica("BitBtn145");
    EXPECT_EQ(Linhas(kLinhas), (QStringList{"1145|ICMS ST|", "1187|ST OUTRAS UFS|4", "1500|ICMS NORMAL|",
                                            "2175|ANTECIPACAO PARCIAL|8"}));
    EXPECT_EQ(std::as_const(*janela->DBGrid80->DataSet()).FieldByName(QStringLiteral("CODIGO")).AsString(),
              QStringLiteral("1187"));

    // An addition takes the typed code; an empty "Conterôle:" is NULL.
    Clica("Button177");
    // The code box starts empty, since the user supplies the code here, unlike the form registers,
    // whose keys come from the key procedure.
    EXPECT_EQ(Texto("Edit155"), QString());
    Digita("Edit155", "3000");
    Digita("Edit156", "TAXA");
    dialogos.answerYes();
    Clica("BitBtn145");
    EXPECT_EQ(Linhas("SELECT CODIGO, DESCRICAO, CONTROLE FROM AUD090_CADRECEITAS_QZ WHERE CODIGO = 3000"),
              QStringList{"3000|TAXA|"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
}

TEST_F(ReceitasEstaduais, TheZufTransferInsertsTheNewCodesAndNamesEveryRowItSkips) {
    // Keeps one code so that the transfer meets a destination row that already exists.
    Sql("DELETE FROM AUD090_CADRECEITAS_QZ WHERE CODIGO <> 2175");
    // The ZUF column is widened so that a description longer than the
    // register's can reach the transfer.
    Sql(apl, QStringLiteral("ALTER TABLE ZUF_DAE ALTER COLUMN DESC_RECEITA TYPE VARCHAR(300)"));
    Sql(apl, QStringLiteral("DELETE FROM ZUF_DAE"));
    // The two sides of the limit: 251 characters must be skipped, 250 must go through whole.
    const QString longa = QString(251, QLatin1Char('L'));
    const QString limite = QString(250, QLatin1Char('M'));
    // The codes go into the statement unquoted, so the text NULL becomes a real SQL NULL, while
    // the descriptions are put between quotes. Code 2175 comes twice, with two descriptions that
    // both differ from the register's.
    const QList<std::pair<QString, QString>> pares = {
        {QStringLiteral("2175"), QStringLiteral("ICMS ANTECIPAÇÃO PARCIAL")},
        {QStringLiteral("2175"), QStringLiteral("ANTEC PARCIAL")},
        {QStringLiteral("1145"), QStringLiteral("ICMS ST")},
        {QStringLiteral("NULL"), QStringLiteral("SEM CODIGO")},
        {QStringLiteral("1500"), longa},
        {QStringLiteral("1600"), limite},
    };
    int coddae = 0;
    for (const auto& [codigo, descricao] : pares)
        Sql(apl, QStringLiteral("INSERT INTO ZUF_DAE (CODDAE, CODRECEITA, DESC_RECEITA) VALUES (%1, %2, '%3')")
                     .arg(++coddae)
                     .arg(codigo, descricao));
    // Taken after the ZUF rows are in place and before the page is opened, so it measures only
    // what the window borrows from that pool.
    const int livresApl = LivresApl();

    janela->AbreCadReceitasEstaduais(QString());
    Clica("Button181");
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet15_2"));
    EXPECT_EQ(Grade(janela->DBGrid81, {"CODRECEITA"}).size(), 6);
    dialogos.answerYes();
    Clica("Button183");
    EXPECT_EQ(dialogos.questions(),
              QStringList{"transporta os registros abaixo para a tabela Receitas Estaduais Ostrena?"});
    EXPECT_TRUE(Erros().isEmpty()) << Erros().join(" | ").toStdString();
    // Of the six rows, 1145 and 1600 are inserted, without a control number. The existing 2175
    // keeps its own description and its 8, and the row without a code and the one for 1500 leave
    // no trace.
    EXPECT_EQ(Linhas(kLinhas), (QStringList{"1145|ICMS ST|", "1600|" + limite + "|", "2175|ANTECIPACAO PARCIAL|8"}));
    const QStringList mensagens = Mensagens();
    ASSERT_EQ(mensagens.size(), 2);
    // The skipped rows come in a single message, one per line, and are compared sorted. Code 2175
    // is named twice, once per ZUF row, with the description from the register and not the one
    // from the ZUF data.
    EXPECT_EQ(Ordenadas(mensagens[0].split(QLatin1Char('\n'))),
              Ordenadas({"receita sem código (SEM CODIGO) não transportada",
                         "receita 1500: descrição com mais de 250 caracteres, não transportada",
                         "receita 2175 - ANTECIPACAO PARCIAL JÁ existe na tabela destino",
                         "receita 2175 - ANTECIPACAO PARCIAL JÁ existe na tabela destino"}));
    EXPECT_EQ(mensagens[1], QStringLiteral("Operação Concluída"));
    // The register page again, the ZUF list given back.
    EXPECT_EQ(Pagina(), QStringLiteral("TabSheet15_1"));
    EXPECT_EQ(janela->DBGrid81->dataSource(), nullptr);
    EXPECT_EQ(LivresApl(), livresApl);
    EXPECT_EQ(Grade(janela->DBGrid80, {"CODIGO"}), (QStringList{"1145", "1600", "2175"}));

    // Without a ZUF list there is nothing to transfer.
    dialogos.clear();
    // The button is on the page that was just left. It can still be pressed, because the lookup
    // and click both work on hidden widgets, so the handler itself has to notice that its grid has
    // no query.
    Clica("Button183");
    EXPECT_EQ(Mensagens(), QStringList{"tabela vazia ou nenhum registro selecionado"});
    EXPECT_TRUE(dialogos.questions().isEmpty());
}

}  // namespace
