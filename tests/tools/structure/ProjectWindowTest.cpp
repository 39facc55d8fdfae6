/*
 * Drives the project register window through its controls and checks what reaches its tables, the
 * message boxes and the disk. The fixture swaps the window's modal loop for a hook, so Execute
 * opens the register, runs the test's lambda and closes the tables again. Detail rows hang on the
 * current row of the table above, so the order of posts and Locate calls decides where a row goes
 * and what a list shows. Dialog answers are queued before the click that needs them. The last
 * tests do without the fixture, using a lone table or the launcher's whole set of windows.
 */
#include "PrancheloFixture.h"

#include "common/Rotinasgerais.h"
#include "desktop/Aliases.h"
#include "ini/IniFile.h"
#include "tools/structure/projects/TFrProjetosSistemas.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/shell/JanelasPranchelo.h"
#include "tools/structure/shell/TFrInicial.h"
#include "ui/PageControl.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAbstractButton>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace pranchelo;

namespace {

using N = ui::DBNavigator;

// The register window over a register folder of the test's own; what a
// test does with the open window goes in `dentro`, run while it is shown.
class JanelaProjetos : public ::testing::Test {
protected:
    // The hook runs `dentro` and then answers Rejected, as a window closed by the user would. It
    // belongs to this one window object: a test that makes another window has to give it a hook
    // again.
    void SetUp() override {
        IniArquivos = new ini::IniFile(CaminhoArquivosCfg());
        w = std::make_unique<TFrProjetosSistemas>();
        w->MostraModal = [this] {
            dentro();
            return int(QDialog::Rejected);
        };
    }
    // The window, with its tables, goes before the ini object, and the alias is removed last so
    // that the next test starts without it.
    void TearDown() override {
        w.reset();
        delete IniArquivos;
        IniArquivos = nullptr;
        desktop::Aliases::Remove(kAliasPranchelo);
    }
    // The lambda runs inside Execute, so capturing the caller's locals by reference works. An
    // ASSERT in it returns from the lambda alone; the test goes on after executa.
    void executa(std::function<void()> f) {
        dentro = std::move(f);
        w->Execute();
    }
    // Codigo is read after Post, from the row that Post leaves current. Callers keep it to find
    // the row again with Locate or to link an association to it.
    static int novo(desktop::Table& t, const std::vector<std::pair<const char*, fb::Value>>& valores) {
        t.Append();
        for (const auto& [nome, valor] : valores) t.FieldByName(nome).setValue(valor);
        t.Post();
        return t.FieldByName("Codigo").AsInteger();
    }
    static fb::Value s(const char* t) { return fb::Value(QString::fromUtf8(t)); }
    static fb::Value i(int v) { return fb::Value(int64_t(v)); }
    // Lists the rows the table shows at that moment, which for a detail table are those of the
    // current parent. The walk moves the cursor, so a test that needs a certain row afterwards has
    // to Locate it again, and detail lists follow the move.
    static QStringList lista(desktop::Table& t, const char* coluna) {
        QStringList out;
        for (bool ok = t.FindFirst(); ok; ok = t.FindNext()) out << t.FieldByName(coluna).AsString();
        return out;
    }
    // The edit of a page over a field of a table (the first one found).
    ui::DBEdit* edicao(int pagina, const char* campo, bool leitura = false) {
        // The read-only state is part of the search because a page may show the same column in
        // more than one edit. On a miss a failure is recorded and null comes back.
        for (ui::DBEdit* e : w->PageControl1->Pages(pagina)->findChildren<ui::DBEdit*>())
            if (e->DataField() == campo && e->isReadOnly() == leitura) return e;
        ADD_FAILURE() << "no edit of " << campo;
        return nullptr;
    }
    // In Qt setText does not emit textEdited, so the signal is sent by hand to make the change
    // count as typing. setText also cuts the text to maxLength, while the signal still carries the
    // whole of it.
    static void digita(ui::DBEdit* e, const QString& texto) {
        e->setText(texto);
        emit e->textEdited(texto);
    }
    // The caption has to match in full, accents included; on a miss the failure shows the caption
    // that was looked for.
    static QAction* acao(QMenu* m, const char* texto) {
        for (QAction* a : m->actions())
            if (a->text() == QString::fromUtf8(texto)) return a;
        ADD_FAILURE() << texto;
        return nullptr;
    }
    // A project with a database of two tables (CLIENTES: CODIGO, NOME;
    // PEDIDOS: NUMERO, CLIENTE), PEDIDOS.CLIENTE -> CLIENTES.CODIGO and an
    // index of PEDIDOS on CLIENTE.
    void projetoVendas() {
        // The order of posts builds the tree: fields go to the table posted just before them.
        // Field codes come out consecutive, CODIGO, NOME, NUMERO, CLIENTE being codigo, codigo+1,
        // codigo+2, codigo+3, and the associations test counts on that. At the end PEDIDOS and its
        // field CLIENTE are current.
        TFrProjetosSistemas& j = *w;
        projeto = novo(j.c->tbproj, {{"Nome", s("Vendas")}});
        banco = novo(j.c->tbbdados, {{"Nome", s("Principal")}});
        clientes = novo(j.c->tbtabs, {{"NomeTabela", s("CLIENTES")}});
        codigo = novo(j.c->tbcpos, {{"NomeCampo", s("CODIGO")}});
        novo(j.c->tbcpos, {{"NomeCampo", s("NOME")}});
        pedidos = novo(j.c->tbtabs, {{"NomeTabela", s("PEDIDOS")}});
        novo(j.c->tbcpos, {{"NomeCampo", s("NUMERO")}});
        cliente = novo(j.c->tbcpos, {{"NomeCampo", s("CLIENTE")}});
        // Posted while PEDIDOS is current, so the index belongs to it. An index names its fields
        // by text, whereas an association holds field codes.
        novo(j.c->tbindsec, {{"NomeIndice", s("xCliente")}, {"Campos", s("CLIENTE")}});
        // Side 1 is the referring field and side 2 the key it points at. Kind 1 is the second
        // entry of the association list, "um para diversos".
        associacao = novo(j.c->tbassoc, {{"CodigoCampo1", i(cliente)}, {"CodigoCampo2", i(codigo)}, {"TipoAssociacao", i(1)}});
    }
    // The field picker answers with the named field of the named table.
    void escolheCampo(const char* tabela, const char* campo) {
        // Stands in for the user in the picker. The table is located before the field because the
        // picker's field list follows its current table. The hook stays until the next call
        // replaces it, and it keeps the two pointers, so they have to outlive it; the callers pass
        // literals.
        w->FrSelCampo->MostraModal = [this, tabela, campo] {
            EXPECT_TRUE(w->FrSelCampo->tbtabs.Locate("NomeTabela", tabela));
            EXPECT_TRUE(w->FrSelCampo->tbcpos.Locate("NomeCampo", campo));
            return int(QDialog::Accepted);
        };
    }

    // Declared first, so the environment is built before the window and destroyed after it.
    pranchelotest::Ambiente ambiente;
    std::unique_ptr<TFrProjetosSistemas> w;
    std::function<void()> dentro;
    int projeto = 0, banco = 0, clientes = 0, pedidos = 0, codigo = 0, cliente = 0, associacao = 0;
};

// A root folder longer than the register keeps: its box takes no more
// characters than the column holds, so the typing stops at its width; the
// window then closes and goes without a failure. A longer value put in the
// row by the program is refused, and the failure passing out of the shown
// window leaves it as closed as a window closed by the user.
TEST_F(JanelaProjetos, ARootFolderLongerThanTheRegisterKeepsIsRefusedAndTheWindowGoesWithoutAFailure) {
    // The value has 151 characters, a slash and 150 times r, against a column of 100. What can be
    // kept by typing is longa.left(100), the slash and 99 times r.
    const QString longa = QStringLiteral("/") + QString(150, QLatin1Char('r'));
    executa([&] {
        TFrProjetosSistemas& j = *w;
        novo(j.c->tbproj, {{"Nome", s("Vendas")}});
        // The row starts with a short root, so the long value found later can only have come from
        // the typing.
        novo(j.c->tbbdados, {{"Nome", s("Principal")}, {"DiretorioRaiz", s("/curta")}});
        j.PageControl1->setActivePageIndex(1);
        ui::DBEdit* raiz = edicao(1, "DiretorioRaiz");
        ASSERT_NE(raiz, nullptr);
        EXPECT_EQ(raiz->maxLength(), 100);
        digita(raiz, longa);
        // Leaving the edit is signalled by hand, since no focus moves here; the navigator's Post
        // then writes the row.
        emit raiz->editingFinished();
        j.NavBancos->BtnClick(N::Post);
        EXPECT_EQ(j.c->tbbdados.FieldByName("DiretorioRaiz").AsString(), longa.left(100));
    });
    // Execute has returned, so each table that Ordem gives must be closed by now, before the
    // window object itself is destroyed.
    for (desktop::Table* t : w->c->Ordem()) EXPECT_FALSE(t->Active());
    w.reset();

    // The failure of a value the register refuses passes out of the window.
    w = std::make_unique<TFrProjetosSistemas>();
    // The new window lacks the hook from SetUp. This one lets the refusal escape from inside the
    // shown window, so that it travels through Execute as an exception instead of being caught in
    // the test's lambda.
    w->MostraModal = [this, &longa] {
        novo(w->c->tbproj, {{"Nome", s("Outro")}});
        novo(w->c->tbbdados, {{"Nome", s("Banco")}, {"DiretorioRaiz", fb::Value(longa)}});
        return int(QDialog::Rejected);
    };
    QString falha;
    // If nothing is thrown, falha stays empty and the check below fails, so a value silently cut
    // to fit would be noticed. The message has to give both the reason and the column.
    try {
        w->Execute();
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(falha.contains(QStringLiteral("longo demais")) && falha.contains(QStringLiteral("DiretorioRaiz")))
        << falha.toStdString();
    // The same check as after a normal close: the tables must be closed on the exception path too,
    // or the next window would meet tables still open.
    for (desktop::Table* t : w->c->Ordem()) EXPECT_FALSE(t->Active()) << t->TableName().toStdString();
    w.reset();
    // The register holds what was posted before the failure, and opens again.
    w = std::make_unique<TFrProjetosSistemas>();
    w->MostraModal = [this] {
        dentro();
        return int(QDialog::Rejected);
    };
    QStringList nomes;
    executa([&] { nomes = lista(w->c->tbproj, "Nome"); });
    EXPECT_TRUE(nomes.contains("Vendas")) << nomes.join(" | ").toStdString();
}

TEST_F(JanelaProjetos, AnEmptyRegisterShowsEmptyListsAndNewRowsTakeTheirDefaults) {
    executa([&] {
        TFrProjetosSistemas& j = *w;
        // Pages are addressed by number throughout these tests: 0 projects, 1 databases, 2 tables,
        // 3 fields, 5 associations. Moving a tab changes what edicao and setActivePageIndex reach.
        EXPECT_EQ(j.PageControl1->ActivePageIndex(), 0);
        EXPECT_EQ(j.PageControl1->PageCount(), 9);
        EXPECT_EQ(j.PageControl1->tabText(1), " Bancos de Dados ");
        for (ui::DBGrid* g : {j.GradeProjetos, j.GradeCaracteristicas, j.GradePrincipios, j.GradeBancos, j.GradeTabelas,
                              j.GradeCampos, j.GradeIndices, j.GradeAssociacoes, j.GradeConsultas, j.GradeRelatorios,
                              j.GradeAssocCampo})
            EXPECT_EQ(g->model()->rowCount(), 0);
        // The four code lists, names of codes 0 upwards.
        const std::pair<ui::DBComboBox*, QStringList> combos[] = {
            {j.CbTipoBanco, {"paradox", "dbase", "interbase", "msaccess", "mysql", "postgree"}},
            {j.CbTipoAssociacao, {"um para um", "um para diversos", "diversos para um", "diversos para diversos"}},
            {j.CbOrigemDados, {"consulta", "tabela"}},
        };
        // The position in a list is the code that gets stored, so the order of the entries is
        // compared as well as their names; a reordered list would give stored rows another
        // meaning.
        for (const auto& [combo, nomes] : combos) {
            QStringList itens;
            for (int k = 0; k < combo->count(); ++k) itens << combo->itemText(k);
            EXPECT_EQ(itens, nomes);
        }
        // The codes run from 0 to 22, so entry 22 is the last one and checking it fixes the end of
        // the list.
        EXPECT_EQ(j.CbTipoCampo->count(), 23);
        EXPECT_EQ(j.CbTipoCampo->itemText(22), "frInteger");

        // A new project: today's date; its name typed in.
        j.NavProjetos->BtnClick(N::Insert);
        EXPECT_EQ(edicao(0, "DataConstituicao")->text(), QDate::currentDate().toString("dd/MM/yyyy"));
        digita(edicao(0, "Nome"), "Estoque");
        j.NavProjetos->BtnClick(N::Post);
        EXPECT_EQ(j.GradeProjetos->model()->rowCount(), 1);
        EXPECT_EQ(j.c->tbproj.FieldByName("DataConstituicao").AsDate(), QDate::currentDate());

        // A database, a table and a new field: its four flags.
        j.NavBancos->BtnClick(N::Insert);
        // Database and table are posted with nothing typed in them; they are needed as parents,
        // for without a current table the new field would have nowhere to belong.
        j.NavBancos->BtnClick(N::Post);
        j.NavTabelas->BtnClick(N::Insert);
        j.NavTabelas->BtnClick(N::Post);
        j.NavCampos->BtnClick(N::Insert);
        QStringList marcas;
        // The boxes come in the order they were created on the page, and the expected list relies
        // on that order. They are read before the Post, so what shows is the defaults given on
        // insertion.
        for (ui::DBCheckBox* m : j.PageControl1->Pages(3)->findChildren<ui::DBCheckBox*>())
            marcas << m->DataField() + (m->isChecked() ? "=sim" : "=não");
        EXPECT_EQ(marcas, (QStringList{"ChavePrimaria=não", "Requerido=não", "Exibivel=sim", "Editavel=sim"}));
        j.NavCampos->BtnClick(N::Post);
        // An unchecked box would look the same over a null, so the row is asked: the default has
        // to be stored as false, not left empty.
        EXPECT_FALSE(j.c->tbcpos.FieldByName("Requerido").IsNull());
        EXPECT_TRUE(j.c->tbcpos.FieldByName("Editavel").AsBoolean());
    });
    EXPECT_FALSE(w->c->tbproj.Active()) << "closed with the window";
    EXPECT_TRUE(ambiente.dialogos.shown().isEmpty());
    // Opened again, the register shows what was posted.
    executa([&] { EXPECT_EQ(lista(w->c->tbproj, "Nome"), QStringList{"Estoque"}); });
}

// Keys as the keyboard gives them: a letter beyond ASCII comes as a key
// event carrying its text.
void Teclas(QWidget* w, const QString& texto) {
    // One event goes out for each UTF-16 unit. In "preço" the p (112) takes the first branch and
    // the ç (231) the second; Ω (937) takes the second too.
    for (const QChar ch : texto) {
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// A file that cannot be opened reads as empty, the same as one with no content.
QByteArray Conteudo(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The message expected for a field captioned Nome. It is kept as UTF-8 bytes, so it goes through
// fromUtf8 before it is compared.
const char* const kRecusaNome = "o campo Nome não guarda o caractere \"Ω\" (seria gravado como \"?\")";

// A new project whose name or description is typed with a character the
// register's tables cannot hold: leaving the control names the field by
// its caption and keeps what was typed; "Gravar" (once, twice) says why and
// writes no project; mended, the project posts with what was typed.
TEST_F(JanelaProjetos, ANewProjectWithARefusedTextIsNeverPostedWithoutItAndIsPostedOnceMended) {
    const struct {
        const char* campo;
        const char* legenda;
        const char* digitado;
        const char* emendado;  // typed over the whole text
    } casos[] = {
        {"Nome", "Nome", "preço Ω", "preço"},
        {"Descricao", "Descrição", "preΩço fim", "preço fim"},
    };
    QStringList guardados;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        // The environment serves both rounds, so the boxes of the first are dropped before those
        // of the second are counted.
        ambiente.dialogos.clear();
        QString arquivo;
        executa([&] {
            TFrProjetosSistemas& j = *w;
            arquivo = j.c->tbproj.FilePath();
            // The bytes are taken before Insert. Comparing the whole file afterwards shows more
            // than a row count would: a refused Post may not touch the header either.
            const QByteArray antes = Conteudo(arquivo);
            j.NavProjetos->button(N::Insert)->click();
            ui::DBEdit* nome = edicao(0, "Nome");
            ui::DBMemo* descricao = nullptr;
            // Memos inside the inner tabs have another parent, so the test on parentWidget leaves
            // the one standing directly on the page.
            for (ui::DBMemo* m : j.PageControl1->Pages(0)->findChildren<ui::DBMemo*>())
                if (m->parentWidget() == j.PageControl1->Pages(0)) descricao = m;
            ASSERT_TRUE(descricao);
            const bool memo = QByteArray(c.campo) == "Descricao";
            // In the description round the project is given a good name first. The refused text is
            // then the sole obstacle to the post, and the list at the end of the test can find the
            // project as "Estoque".
            if (memo) {
                nome->setFocus();
                Teclas(nome, "Estoque");
                emit nome->editingFinished();
            }
            QWidget* controle = memo ? static_cast<QWidget*>(descricao) : nome;
            const auto mostrado = [&] { return memo ? descricao->toPlainText() : nome->text(); };
            controle->setFocus();
            Teclas(controle, QString::fromUtf8(c.digitado));
            // The refused character holds back the whole text, not just itself: a row holding
            // "preço " without the Ω would be posted as if it were complete.
            EXPECT_TRUE(j.c->tbproj.FieldByName(c.campo).AsString().isEmpty()) << "nothing of it in the row";
            // "Gravar" takes the focus from the control, then posts.
            if (memo) {
                // A memo has no editingFinished signal, so a focus-out event is sent to it to
                // stand for leaving the control; the edit gets its signal instead.
                QFocusEvent saida(QEvent::FocusOut);
                QCoreApplication::sendEvent(descricao, &saida);
            } else {
                emit nome->editingFinished();
            }
            const QString recusa =
                QString::fromUtf8("o campo %1 não guarda o caractere \"Ω\" (seria gravado como \"?\")").arg(QString::fromUtf8(c.legenda));
            EXPECT_EQ(ambiente.dialogos.messages(), QStringList{recusa}) << "the field named by its caption";
            EXPECT_EQ(mostrado(), QString::fromUtf8(c.digitado)) << "what was typed stays for correction";
            // Two clicks, because the first refusal must not clear the pending text: otherwise the
            // second Gravar would post a project without it. With the one from leaving the control
            // that makes three boxes.
            j.NavProjetos->button(N::Post)->click();
            j.NavProjetos->button(N::Post)->click();
            EXPECT_EQ(ambiente.dialogos.messages(), (QStringList{recusa, recusa, recusa})) << "each Gravar says why";
            EXPECT_TRUE(j.c->tbproj.Editing());
            EXPECT_EQ(Conteudo(arquivo), antes) << "no project written";
            EXPECT_EQ(mostrado(), QString::fromUtf8(c.digitado));

            // Mended, it posts as typed.
            controle->setFocus();
            // Ctrl+A selects the refused text, so the first mended character replaces all of it.
            QTest::keyClick(controle, Qt::Key_A, Qt::ControlModifier);
            Teclas(controle, QString::fromUtf8(c.emendado));
            j.NavProjetos->button(N::Post)->click();
            // Still the three boxes from before: the mended post adds none.
            EXPECT_EQ(ambiente.dialogos.messages().size(), 3) << ambiente.dialogos.messages().join(" / ").toStdString();
            EXPECT_FALSE(j.c->tbproj.Editing());
        });
        guardados << QString::fromUtf8(c.emendado);
        // Read in a new run of the window, so the value comes from the file. Each round adds one
        // project, which makes the newest the last in the list.
        executa([&] { EXPECT_EQ(lista(w->c->tbproj, c.campo).last(), guardados.last()); });
    }
    executa([&] { EXPECT_EQ(lista(w->c->tbproj, "Nome"), (QStringList{QString::fromUtf8("preço"), "Estoque"})); });
}

// A stored project's name edited key by key, the refused character typed
// at the start, after Backspaces or in the middle: the row and the file
// keep the name the project had, the edit keeps what was typed, and
// "Gravar" writes nothing.
TEST_F(JanelaProjetos, AStoredNameEditedAnywhereKeepsItsTextWhenACharacterIsRefused) {
    const struct {
        const char* caso;
        const char* guardado;
        std::function<void(QWidget*)> teclas;
        const char* digitado;
    } casos[] = {
        {"at the start", "Estoque",
         [](QWidget* e) {
             QTest::keyClick(e, Qt::Key_Home);
             Teclas(e, QString::fromUtf8("preço Ω fim "));
         },
         "preço Ω fim Estoque"},
        {"after Backspaces", "preço antigo",
         [](QWidget* e) {
             QTest::keyClick(e, Qt::Key_End);
             // "preço antigo" has 12 characters; six Backspaces take "antigo" away and leave
             // "preço " with its space, so typing Ω gives "preço Ω".
             for (int i = 0; i < 6; ++i) QTest::keyClick(e, Qt::Key_Backspace);
             Teclas(e, QString::fromUtf8("Ω"));
         },
         "preço Ω"},
        {"in the middle", "Estoque",
         [](QWidget* e) {
             QTest::keyClick(e, Qt::Key_Home);
             // From the start of "Estoque", three steps right stand after "Est", so xΩ goes in
             // there and gives "EstxΩoque".
             for (int i = 0; i < 3; ++i) QTest::keyClick(e, Qt::Key_Right);
             Teclas(e, QString::fromUtf8("xΩ"));
         },
         "EstxΩoque"},
    };
    QStringList guardados;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ambiente.dialogos.clear();
        executa([&] {
            TFrProjetosSistemas& j = *w;
            // The project is posted before the bytes are taken, so `antes` already holds it and a
            // changed name would show as a difference.
            novo(j.c->tbproj, {{"Nome", s(c.guardado)}});
            const QString arquivo = j.c->tbproj.FilePath();
            const QByteArray antes = Conteudo(arquivo);
            ui::DBEdit* nome = edicao(0, "Nome");
            ASSERT_EQ(nome->text(), QString::fromUtf8(c.guardado));
            nome->setFocus();
            c.teclas(nome);
            // An ASSERT, as the checks below mean nothing unless the keys left exactly this text
            // in the edit.
            ASSERT_EQ(nome->text(), QString::fromUtf8(c.digitado));
            EXPECT_EQ(j.c->tbproj.FieldByName("Nome").AsString(), QString::fromUtf8(c.guardado)) << "while typing";
            j.NavProjetos->button(N::Post)->click();
            EXPECT_EQ(ambiente.dialogos.messages(), QStringList{QString::fromUtf8(kRecusaNome)});
            EXPECT_EQ(Conteudo(arquivo), antes) << "the file keeps the name";
            EXPECT_EQ(nome->text(), QString::fromUtf8(c.digitado)) << "kept for correction";
            // Cancel drops the edit and shows the row again. It also leaves nothing pending, so
            // closing the window has no refused text to post.
            j.NavProjetos->button(N::Cancel)->click();
            EXPECT_EQ(nome->text(), QString::fromUtf8(c.guardado));
        });
        guardados << QString::fromUtf8(c.guardado);
        // The register is shared by the rounds, so the names add up: after the second the list is
        // "Estoque", "preço antigo".
        executa([&] { EXPECT_EQ(lista(w->c->tbproj, "Nome"), guardados); });
    }
}

TEST_F(JanelaProjetos, CodeCombosShowNamesAndStoreCodes) {
    executa([&] {
        TFrProjetosSistemas& j = *w;
        // One row is posted in each table behind the combos, parents first, with the code columns
        // left unset so that the combos start from null.
        novo(j.c->tbproj, {{"Nome", s("P")}});
        novo(j.c->tbbdados, {{"Nome", s("B")}});
        novo(j.c->tbtabs, {{"NomeTabela", s("T")}});
        novo(j.c->tbcpos, {{"NomeCampo", s("C")}});
        novo(j.c->tbassoc, {{"CodigoCampo1", i(1)}});
        novo(j.c->tbrel, {{"NomeRelatorio", s("R")}});
        struct Caso {
            ui::DBComboBox* combo;
            desktop::Table* tabela;
            const char* coluna;
            const char* nome;
            int codigo;
            int outro;  // a code stored by hand, shown as its entry
        };
        // `codigo` is the position of the name in its list, as "um para diversos" is entry 1. The
        // origin list has just the codes 0 and 1, so its `outro` is 1 again, where the others use
        // 3.
        const Caso casos[] = {
            {j.CbTipoBanco, &j.c->tbbdados, "Tipo", "paradox", 0, 3},
            {j.CbTipoAssociacao, &j.c->tbassoc, "TipoAssociacao", "um para diversos", 1, 3},
            {j.CbOrigemDados, &j.c->tbrel, "OrigemDados", "tabela", 1, 1},
            {j.CbTipoCampo, &j.c->tbcpos, "Tipo", "ftString", 1, 3},
        };
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.nome);
            EXPECT_EQ(k.combo->currentIndex(), -1) << "a null code shows nothing";
            // Choose acts as the user's pick: no Edit is called first, and the Post that follows
            // has to find the row changed.
            k.combo->Choose(k.nome);
            k.tabela->Post();
            EXPECT_EQ(k.tabela->FieldByName(k.coluna).AsInteger(), k.codigo);
            EXPECT_EQ(k.combo->currentText(), k.nome);
            k.tabela->Edit();
            // The other direction: the code is written to the row without the combo, which must
            // then move to the matching entry.
            k.tabela->FieldByName(k.coluna).setAsInteger(k.outro);
            k.tabela->Post();
            EXPECT_EQ(k.combo->currentIndex(), k.outro);
            // A name not in the list stores 0.
            k.combo->Choose("nenhum");
            k.tabela->Post();
            EXPECT_EQ(k.tabela->FieldByName(k.coluna).AsInteger(), 0);
        }
        // The field type is the last case of the loop, which ended by storing 0, and 0 is named
        // ftUnknown.
        EXPECT_EQ(j.LbNomeTipo->text(), "ftUnknown") << "the field type's name beside its code";
    });
}

TEST_F(JanelaProjetos, SavingADatabaseGivesItsTablesTheExtensionOfItsKind) {
    executa([&] {
        TFrProjetosSistemas& j = *w;
        novo(j.c->tbproj, {{"Nome", s("P")}});
        novo(j.c->tbbdados, {{"Nome", s("B")}});
        novo(j.c->tbtabs, {{"NomeTabela", s("CLIENTES")}});
        // This name comes with an extension of its own, to show that saving replaces one instead
        // of adding a second: clientes.txt turns into clientes.DB. The case of the name is kept.
        novo(j.c->tbtabs, {{"NomeTabela", s("clientes.txt")}});
        const std::pair<const char*, QStringList> casos[] = {
            {"paradox", {"CLIENTES.DB", "clientes.DB"}},
            {"dbase", {"CLIENTES.DBF", "clientes.DBF"}},
            {"mysql", {"CLIENTES", "clientes"}},
        };
        // The cases build on each other: dbase starts from the names paradox left, so .DB has to
        // give way to .DBF, and mysql then takes the extension off altogether.
        for (const auto& [tipo, nomes] : casos) {
            SCOPED_TRACE(tipo);
            j.CbTipoBanco->Choose(tipo);
            // Choosing the kind changes just the database row; it is saving that row which renames
            // the tables under it.
            j.NavBancos->BtnClick(N::Post);
            EXPECT_EQ(lista(j.c->tbtabs, "NomeTabela"), nomes);
        }
    });
}

TEST_F(JanelaProjetos, DoubleClicksGoToTheNextPageAndLeavingAPagePostsItsRow) {
    executa([&] {
        TFrProjetosSistemas& j = *w;
        projetoVendas();
        const std::pair<ui::DBGrid*, int> casos[] = {
            {j.GradeProjetos, 1}, {j.GradeCaracteristicas, 1}, {j.GradePrincipios, 1},
            {j.GradeBancos, 2},   {j.GradeTabelas, 3},         {j.GradeCampos, 4},
        };
        for (const auto& [grade, pagina] : casos) {
            // Each case starts from page 0, so a double click that does nothing cannot pass on the
            // page the case before had reached. The characteristics and principles lists are empty
            // here, which makes their index invalid: the jump does not need a row.
            j.PageControl1->setActivePageIndex(0);
            emit grade->doubleClicked(grade->model()->index(0, 0));
            EXPECT_EQ(j.PageControl1->ActivePageIndex(), pagina) << grade->objectName().toStdString();
        }
        // Typed on the tables page, posted when the page is left.
        j.PageControl1->setActivePageIndex(2);
        digita(edicao(2, "Finalidade"), "guardar");
        EXPECT_TRUE(j.c->tbtabs.Editing());
        // Changing the page is all that happens here; no navigator button is pressed, so the post
        // comes from leaving the page.
        j.PageControl1->setActivePageIndex(3);
        EXPECT_FALSE(j.c->tbtabs.Editing());
        EXPECT_EQ(j.c->tbtabs.FieldByName("Finalidade").AsString(), "guardar");
        // A characteristic left pending on the inner page.
        j.PageControl1->setActivePageIndex(0);
        j.PageControl2->setCurrentIndex(0);
        // The same rule for the inner tabs: here it is PageControl2 that changes, while the outer
        // page stays at 0.
        j.NavCaracteristicas->BtnClick(N::Insert);
        j.c->tbcarac.FieldByName("Descricao").setAsString("rápido");
        j.PageControl2->setCurrentIndex(1);
        EXPECT_FALSE(j.c->tbcarac.Editing());
        EXPECT_EQ(lista(j.c->tbcarac, "Descricao"), QStringList{QString::fromUtf8("rápido")});
    });
}

TEST_F(JanelaProjetos, DeletionsFromTheNavigatorsFollowTheChecks) {
    executa([&] {
        TFrProjetosSistemas& j = *w;
        projetoVendas();
        novo(j.c->tbrel, {{"NomeRelatorio", s("Lista")}});
        struct Caso {
            const char* nome;
            std::function<void()> posiciona;
            ui::DBNavigator* nav;
            QString mensagem;
        };
        // The cases run in this order on the same register. In the first, the project has both a
        // database and a report, and the databases are what the message names. The field CODIGO is
        // side 2 of the association, which is enough to hold it back.
        const Caso casos[] = {
            {"project with a database and a report", [] {}, j.NavProjetos, "Antes, exclua os bancos de dados deste projeto"},
            {"database with tables", [] {}, j.NavBancos, "Antes, exclua as tabelas deste banco de dados"},
            {"table with fields", [&] { j.c->tbtabs.Locate("Codigo", clientes); }, j.NavTabelas,
             "Antes, exclua os campos desta tabela"},
            {"field of an association", [&] { j.c->tbcpos.Locate("Codigo", codigo); }, j.NavCampos,
             QString::fromUtf8("Antes, Exclua as ASSOCIAÇÕES com este campo")},
            {"field of an index", [&] {
                 // The association has to go first, as CLIENTE is also its side 1 and that check
                 // would answer instead of the index's.
                 j.c->tbassoc.Delete();
                 j.c->tbtabs.Locate("Codigo", pedidos);
                 j.c->tbcpos.Locate("Codigo", cliente);
             }, j.NavCampos, QString::fromUtf8("Antes, Exclua os ÍNDICES SECUNDÁRIOS com este campo")},
        };
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.nome);
            k.posiciona();
            ambiente.dialogos.clear();
            k.nav->BtnClick(N::Delete);
            // One box and no question: the checks come before the confirmation, so the user is not
            // asked about a deletion that cannot go ahead.
            EXPECT_EQ(ambiente.dialogos.messages(), QStringList{k.mensagem});
            EXPECT_TRUE(ambiente.dialogos.questions().isEmpty()) << "refused before the question";
        }
        // The last case left PEDIDOS current, so these are its fields, both still there. NUMERO is
        // in no index and no association, which is why it can be deleted next.
        EXPECT_EQ(lista(j.c->tbcpos, "NomeCampo"), (QStringList{"NUMERO", "CLIENTE"}));
        j.c->tbcpos.Locate("NomeCampo", "NUMERO");
        ambiente.dialogos.clear();
        ambiente.dialogos.answerYes();
        j.NavCampos->BtnClick(N::Delete);
        EXPECT_EQ(lista(j.c->tbcpos, "NomeCampo"), QStringList{"CLIENTE"}) << "a field nothing uses";
        EXPECT_TRUE(ambiente.dialogos.messages().isEmpty());

        // "Excluir Tabela Selecionada": the associations come first.
        novo(j.c->tbassoc, {{"CodigoCampo1", i(cliente)}, {"CodigoCampo2", i(codigo)}});
        ambiente.dialogos.clear();
        j.BbExcluirTabela->click();
        EXPECT_EQ(ambiente.dialogos.messages(), QStringList{"antes, apague as associações envolvendo esta tabela"});
        // The table is still current, so the refused click has deleted nothing and moved nothing.
        EXPECT_EQ(j.c->tbtabs.FieldByName("Codigo").AsInteger(), pedidos);
    });
}

TEST_F(JanelaProjetos, MovesCopiesAndConversionsRunFromTheButtonsAndMenus) {
    executa([&] {
        TFrProjetosSistemas& j = *w;
        projetoVendas();
        j.c->tbtabs.Locate("Codigo", clientes);
        j.BbSobeTabela->click();
        EXPECT_EQ(lista(j.c->tbtabs, "NomeTabela"), (QStringList{"CLIENTES", "PEDIDOS"})) << "the first cannot go up";
        // Needed again because lista left the cursor at the end of the tables.
        j.c->tbtabs.Locate("Codigo", clientes);
        j.BbDesceTabela->click();
        EXPECT_EQ(lista(j.c->tbtabs, "NomeTabela"), (QStringList{"PEDIDOS", "CLIENTES"}));
        j.c->tbtabs.Locate("NomeTabela", "CLIENTES");
        // This undoes the move down, so the tables stand as CLIENTES, PEDIDOS again before the
        // fields are moved.
        j.BbSobeTabela->click();
        j.c->tbtabs.Locate("NomeTabela", "PEDIDOS");
        j.c->tbcpos.Locate("NomeCampo", "NUMERO");
        j.BbDesceCampo->click();
        EXPECT_EQ(lista(j.c->tbcpos, "NomeCampo"), (QStringList{"CLIENTE", "NUMERO"}));

        // Copy before any click on the fields list, then paste.
        ambiente.dialogos.clear();
        // Two different refusals: the copy has no clicked list to take from, and the paste finds
        // nothing copied. Neither leaves anything behind for the steps below.
        acao(j.MenuCampos, "Copiar")->trigger();
        acao(j.MenuBancos, "Colar")->trigger();
        EXPECT_EQ(ambiente.dialogos.messages(),
                  (QStringList{QString::fromUtf8("operação não prevista"), "nenhuma operação anterior de copiar ou recortar"}));
        // After a click on a cell, the field copies and pastes into the other table.
        j.c->tbcpos.Locate("NomeCampo", "CLIENTE");
        // The click marks the fields list as the one to copy from. The next line uses the
        // databases' menu and still copies the field, so it is the click that counts there, not
        // the menu opened.
        emit j.GradeCampos->clicked(j.GradeCampos->model()->index(0, 0));
        acao(j.MenuBancos, "Copiar")->trigger();
        // The paste goes to the table current at that moment: with CLIENTES located, the field
        // lands after CODIGO and NOME.
        j.c->tbtabs.Locate("Codigo", clientes);
        acao(j.MenuCampos, "Colar")->trigger();
        EXPECT_EQ(lista(j.c->tbcpos, "NomeCampo"), (QStringList{"CODIGO", "NOME", "CLIENTE"}));

        // A table copied into another database, with its fields in order.
        acao(j.MenuTabelas, "Copiar")->trigger();
        // Posting the new database makes it current, so the paste goes into it and not back into
        // the one the table came from.
        const int outro = novo(j.c->tbbdados, {{"Nome", s("Outro")}});
        acao(j.MenuTabelas, "Colar")->trigger();
        EXPECT_EQ(j.c->tbtabs.FieldByName("CodigoBancoDeDados").AsInteger(), outro);
        EXPECT_GT(j.c->tbtabs.FieldByName("Codigo").AsInteger(), pedidos) << "a new key";
        EXPECT_EQ(lista(j.c->tbcpos, "NomeCampo"), (QStringList{"CODIGO", "NOME", "CLIENTE"}));

        // Upper case, accents included, from the menu and from the button.
        j.c->tbcpos.Locate("NomeCampo", "NOME");
        j.c->tbcpos.Edit();
        j.c->tbcpos.FieldByName("LegendaCampo").setAsString(QString::fromUtf8("ação"));
        j.c->tbcpos.FieldByName("Tipo").setAsInteger(1);
        j.c->tbcpos.Post();
        acao(j.MenuTabelas, "Converte Campos para Maiúsculas")->trigger();
        j.c->tbcpos.Locate("NomeCampo", "NOME");
        EXPECT_EQ(j.c->tbcpos.FieldByName("LegendaCampo").AsString(), QString::fromUtf8("AÇÃO"));
        EXPECT_EQ(j.c->tbcpos.FieldByName("Tipo").AsInteger(), 1);
        j.c->tbtabs.Edit();
        j.c->tbtabs.FieldByName("NomeTabela").setAsString(QString::fromUtf8("itens_ação"));
        j.c->tbtabs.Post();
        j.Button2->click();
        // One name, as the database "Outro" holds just the pasted table, renamed here before the
        // button converts it.
        EXPECT_EQ(lista(j.c->tbtabs, "NomeTabela"), QStringList{QString::fromUtf8("ITENS_AÇÃO")});
        // The dialogs have not been cleared since the two refusals at the start, so any box from
        // the later steps would raise this count.
        EXPECT_EQ(ambiente.dialogos.shown().size(), 2) << "no error box on the way";
    });
}

TEST_F(JanelaProjetos, AssociationsAreChosenNamedAndListed) {
    executa([&] {
        TFrProjetosSistemas& j = *w;
        projetoVendas();
        // A second association, chosen with the two "<----" buttons.
        j.PageControl1->setActivePageIndex(5);
        j.NavAssociacoes->BtnClick(N::Insert);
        // The picker's answer has to be in place before the click, because the button runs the
        // picker at once. BitBtn7 fills side 1 and BitBtn8 side 2.
        escolheCampo("CLIENTES", "NOME");
        j.BitBtn7->click();
        escolheCampo("PEDIDOS", "NUMERO");
        j.BitBtn8->click();
        EXPECT_EQ(j.NomeCampoAssociado(true), "CLIENTES.NOME");
        EXPECT_EQ(j.NomeCampoAssociado(false), "PEDIDOS.NUMERO");
        j.PageControl1->setActivePageIndex(0);
        EXPECT_FALSE(j.c->tbassoc.Editing()) << "posted when the page is left";
        const int segunda = j.c->tbassoc.FieldByName("Codigo").AsInteger();
        // NOME is codigo+1 and NUMERO codigo+2, from the consecutive codes that projetoVendas gets
        // by posting the fields in that order.
        EXPECT_EQ(j.c->tbassoc.FieldByName("CodigoCampo1").AsInteger(), codigo + 1);
        EXPECT_EQ(j.c->tbassoc.FieldByName("CodigoCampo2").AsInteger(), codigo + 2);

        // "Abre Consulta Associações": both sides named, in the columns' order.
        j.BbAbreConsultaAssocClick();
        const QAbstractItemModel* m = j.GradeConsultaAssoc->model();
        QStringList colunas;
        for (int k = 0; k < m->columnCount(); ++k) colunas << m->headerData(k, Qt::Horizontal).toString();
        EXPECT_EQ(colunas, (QStringList{"NomeTabela", "NomeCampo", "NomeTabela_1", "NomeCampo_1", "Codigo", "CodigoProjeto",
                                        "TipoAssociacao", "Integridade"}));
        ASSERT_EQ(m->rowCount(), 2);
        QStringList linhas;
        // Columns 0 and 1 name side 2 of the association and the _1 columns side 1. The second row
        // therefore reads PEDIDOS.NUMERO<-CLIENTES.NOME, although NOME was picked first.
        for (int r = 0; r < 2; ++r)
            linhas << m->index(r, 0).data().toString() + "." + m->index(r, 1).data().toString() + "<-" +
                          m->index(r, 2).data().toString() + "." + m->index(r, 3).data().toString();
        EXPECT_EQ(linhas, (QStringList{"CLIENTES.CODIGO<-PEDIDOS.CLIENTE", "PEDIDOS.NUMERO<-CLIENTES.NOME"}));
        j.PageControl3->setActivePage(j.TsConsultaAssoc);
        // Row 0 is the first association while the table stands on the second, so the double click
        // has a move to make.
        j.GradeConsultaAssoc->setCurrentIndex(m->index(0, 0));
        j.DBGridConsultaAssocDblClick();
        EXPECT_EQ(j.c->tbassoc.FieldByName("Codigo").AsInteger(), associacao);
        EXPECT_EQ(j.PageControl3->ActivePage(), j.TsEditaAssoc);

        // The field's associations: CLIENTE names CLIENTES.CODIGO; a double
        // click makes it current on the associations page.
        j.c->tbtabs.Locate("Codigo", pedidos);
        j.c->tbcpos.Locate("Codigo", cliente);
        ASSERT_EQ(j.GradeAssocCampo->model()->rowCount(), 1);
        EXPECT_EQ(j.GradeAssocCampo->model()->headerData(0, Qt::Horizontal).toString(), "Tabela Associada");
        EXPECT_EQ(j.GradeAssocCampo->model()->index(0, 0).data().toString(), "CLIENTES");
        // The cursor is moved away on purpose; left on the right association, the check after the
        // double click would prove nothing.
        j.c->tbassoc.Locate("Codigo", segunda);
        j.PageControl1->setActivePageIndex(3);
        j.DBGridAssocCampoDblClick();
        EXPECT_EQ(j.PageControl1->ActivePageIndex(), 5);
        EXPECT_EQ(j.c->tbassoc.FieldByName("Codigo").AsInteger(), associacao);

        // One of another project is named by its code.
        desktop::Table outra;
        outra.setDatabaseName(kAliasPranchelo);
        outra.setTableName("associacoes.DB");
        outra.Open();
        const int alheia = novo(outra, {{"CodigoProjeto", i(projeto + 1)}, {"CodigoCampo1", i(codigo)}});
        outra.Close();
        j.c->tbtabs.Locate("Codigo", clientes);
        // CODIGO is side 2 of the first association, but the double click answers with the foreign
        // row, where it is side 1.
        j.c->tbcpos.Locate("Codigo", codigo);
        ambiente.dialogos.clear();
        j.DBGridAssocCampoDblClick();
        EXPECT_EQ(ambiente.dialogos.messages(), QStringList{QString::fromUtf8("Associação código %1").arg(alheia)});

        // A field without any: the question, then the picker.
        j.c->tbcpos.Locate("NomeCampo", "NOME");
        ASSERT_EQ(j.GradeAssocCampo->model()->rowCount(), 1) << "NOME names PEDIDOS.NUMERO";
        j.c->tbtabs.Locate("Codigo", pedidos);
        j.c->tbcpos.Locate("NomeCampo", "NUMERO");
        // NUMERO is side 2 of the second association and still has no rows: the list goes by side
        // 1. That is what brings up the question below instead of a jump.
        ASSERT_EQ(j.GradeAssocCampo->model()->rowCount(), 0);
        ambiente.dialogos.clear();
        ambiente.dialogos.answerYes();
        escolheCampo("CLIENTES", "CODIGO");
        j.DBGridAssocCampoDblClick();
        EXPECT_EQ(ambiente.dialogos.questions(),
                  QStringList{QString::fromUtf8("associa este campo a alguma Chave Primária de Outra Tabela?")});
        // The first, the second and the one just made; the row of the other project is not
        // counted.
        EXPECT_EQ(j.c->tbassoc.RecordCount(), 3);
        EXPECT_EQ(j.c->tbassoc.FieldByName("CodigoCampo2").AsInteger(), codigo);
        EXPECT_EQ(j.c->tbassoc.FieldByName("CodigoProjeto").AsInteger(), projeto);
        EXPECT_EQ(j.GradeAssocCampo->model()->rowCount(), 1) << "read again after the post";
    });
}

TEST_F(JanelaProjetos, ReportOriginOffersQueriesForZeroAndTablesForOne) {
    executa([&] {
        TFrProjetosSistemas& j = *w;
        projetoVendas();
        novo(j.c->tbcons, {{"NomeConsulta", s("Abertos")}});
        novo(j.c->tbrel, {{"NomeRelatorio", s("Lista")}});
        QStringList oferecidos;
        // The hook notes what the picker offers and takes the first entry. It clears the notes on
        // each run, so the second check sees one list and not both joined.
        j.FrSelOrigem->MostraModal = [&] {
            oferecidos.clear();
            for (int k = 0; k < j.FrSelOrigem->ListBox1->count(); ++k) oferecidos << j.FrSelOrigem->ListBox1->item(k)->text();
            j.FrSelOrigem->ListBox1->setCurrentRow(0);
            return int(QDialog::Accepted);
        };
        // The report was posted with no origin chosen, and in that state the picker offers the
        // queries.
        j.BitBtn12->click();
        EXPECT_EQ(oferecidos, QStringList{"Abertos"});
        j.CbOrigemDados->Choose("tabela");
        j.BitBtn12->click();
        EXPECT_EQ(oferecidos, (QStringList{"CLIENTES", "PEDIDOS"}));
        EXPECT_EQ(j.c->tbrel.FieldByName("NomeOrigem").AsString(), "CLIENTES");
    });
}

TEST_F(JanelaProjetos, CreatingADatabaseAsksItsKindAsTheQuestion) {
    executa([&] {
        TFrProjetosSistemas& j = *w;
        novo(j.c->tbproj, {{"Nome", s("P")}});
        novo(j.c->tbbdados, {{"Nome", s("B")}});
        struct Caso {
            int tipo;
            bool sim;
            QStringList mensagens;
            int escolhas;  // save dialogs shown
        };
        // By the list of kinds, 4 is mysql, 1 dbase and 2 interbase. Yes on 4 shows nothing
        // further, Yes on 1 gives a message, and Yes on 2 goes on to a file dialog; No ends
        // without either.
        const Caso casos[] = {
            {4, true, {}, 0},
            {1, true, {QString::fromUtf8("em elaboração")}, 0},
            {1, false, {}, 0},
            {2, false, {}, 0},
            {2, true, {}, 1},  // the Firebird file's dialog, cancelled here
        };
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.tipo);
            // The row is left in edit and the button pressed on it, so the kind asked about is the
            // one just set, with no Post in between.
            j.c->tbbdados.Edit();
            j.c->tbbdados.FieldByName("Tipo").setAsInteger(k.tipo);
            ambiente.dialogos.clear();
            ambiente.dialogos.answerQuestion(k.sim);
            if (k.escolhas) ambiente.dialogos.answerSaveFile("");
            j.BitBtn3->click();
            // The question is the bare code and a question mark, "4?" for the first case.
            EXPECT_EQ(ambiente.dialogos.questions(), QStringList{QString::number(k.tipo) + "?"});
            EXPECT_EQ(ambiente.dialogos.messages(), k.mensagens);
            EXPECT_EQ(ambiente.dialogos.texts(ui::ScriptedDialogs::Kind::SaveFile).size(), k.escolhas);
        }
    });
}

TEST_F(JanelaProjetos, SourcesAndClassFileAreWrittenFromTheTablesAndFieldsPages) {
    executa([&] {
        TFrProjetosSistemas& j = *w;
        projetoVendas();
        // "Cria TabelasApp": the save dialog takes the sources' filter for
        // the run and gives its own back; the register's tables have no files
        // on disk, so each is named and the frame is still written.
        const QString fontes = ambiente.programa.file("tabelas");
        ambiente.dialogos.answerSaveFile(fontes);
        ASSERT_TRUE(j.BtCriaTabelasApp->isEnabled());
        j.BtCriaTabelasApp->click();
        QString filtroUsado;
        // The boxes about the tables are in the same record, so the save dialog is picked out by
        // its kind and not by its place.
        for (const auto& m : ambiente.dialogos.shown())
            if (m.kind == ui::ScriptedDialogs::Kind::SaveFile) filtroUsado = m.filter;
        EXPECT_TRUE(filtroUsado.contains("*.cpp")) << filtroUsado.toStdString();
        EXPECT_TRUE(j.SaveDialog1.Filter.contains("*.html"));
        EXPECT_TRUE(QFile::exists(fontes + ".cpp"));
        EXPECT_TRUE(QFile::exists(fontes + ".h"));
        const QString avisos = ambiente.dialogos.messages().join(" / ");
        EXPECT_TRUE(avisos.contains("CLIENTES") && avisos.contains("PEDIDOS")) << avisos.toStdString();
        EXPECT_TRUE(pranchelotest::Le(fontes + ".h").contains("TabelasApp"));

        // "Exporta Cria Classe" of PEDIDOS: six option lines and one member
        // line per field; a name without extension takes ".html".
        j.c->tbtabs.Locate("Codigo", pedidos);
        const QString classe = ambiente.programa.file("pedidos");
        ambiente.dialogos.answerSaveFile(classe);
        ASSERT_TRUE(j.BtExportaCriaClasse->isEnabled());
        j.BtExportaCriaClasse->click();
        // The file ends in a line break, which would give an empty last piece; SkipEmptyParts
        // drops it, leaving 6 option lines and 2 fields, 8 in all.
        const QStringList linhas = QString::fromLatin1(pranchelotest::Le(classe + ".html")).split("\r\n", Qt::SkipEmptyParts);
        ASSERT_EQ(linhas.size(), 8) << linhas.join(" | ").toStdString();
        // The table is stored without an extension here, so none shows in the class name.
        EXPECT_EQ(linhas[0], "NomeClasse=TInfPEDIDOS");
        EXPECT_TRUE(linhas[6].contains(",NUMERO,"));
        EXPECT_TRUE(linhas[7].contains(",CLIENTE,"));
        EXPECT_EQ(ambiente.dialogos.messages().last(), "exportado para " + classe + ".html");
    });
}

TEST_F(JanelaProjetos, ExportingThePageCancelledWritesNothingAndMovesNothing) {
    executa([&] {
        TFrProjetosSistemas& j = *w;
        projetoVendas();
        j.c->tbtabs.Locate("Codigo", clientes);
        // An empty name stands for the cancelled dialog. CLIENTES is current beforehand, so a walk
        // over the tables would show as a move to PEDIDOS, as it does in the second half.
        ambiente.dialogos.answerSaveFile("");
        j.BitBtn2->click();
        EXPECT_EQ(j.c->tbtabs.FieldByName("Codigo").AsInteger(), clientes);
        EXPECT_TRUE(QDir(ambiente.programa.path()).entryList({"*.html"}).isEmpty());
        const QString arquivo = ambiente.programa.file("vendas.html");
        // The No cannot concern a replacement, as the folder has just been found without any .html
        // file. The page is written all the same.
        ambiente.dialogos.answerSaveFile(arquivo).answerNo();
        j.BitBtn2->click();
        EXPECT_TRUE(pranchelotest::Le(arquivo).endsWith("</body>"));
        EXPECT_EQ(j.c->tbtabs.FieldByName("Codigo").AsInteger(), pedidos) << "left on the last table walked";
    });
}

TEST_F(JanelaProjetos, ClosingPostsWhatEveryTableHoldsPending) {
    executa([&] {
        TFrProjetosSistemas& j = *w;
        projetoVendas();
        // CLIENTE is the current field after projetoVendas, so the pending note is on the second
        // field of PEDIDOS, which gives the list "", "pendente" below. Neither row is posted by
        // the lambda; that is left to Execute's closing.
        j.c->tbcpos.Edit();
        j.c->tbcpos.FieldByName("Obs").setAsString("pendente");
        j.NavConsultas->BtnClick(N::Insert);
        j.c->tbcons.FieldByName("NomeConsulta").setAsString("nova");
    });
    executa([&] {
        EXPECT_EQ(lista(w->c->tbcons, "NomeConsulta"), QStringList{"nova"});
        // Reopening does not promise which table is current, so PEDIDOS is located before its
        // fields are listed.
        w->c->tbtabs.Locate("Codigo", pedidos);
        EXPECT_EQ(lista(w->c->tbcpos, "Obs"), (QStringList{"", "pendente"}));
    });
}

// A row typed on a page of the register and not yet posted, left by
// "Retorna&r", Esc and the close box: "Sim" posts it and the window goes,
// "Não" then Sim cancels it and the window goes, "Não" then Não keeps the
// window with the row as typed. Nothing pending leaves unasked.
TEST_F(JanelaProjetos, ARowTypedAndNotPostedIsAskedForAtEveryWayOutAndEachAnswerDoesWhatItSays) {
    const QString salva = QString::fromUtf8("os dados digitados não foram salvos. Salva antes de retornar?");
    const QString semSalvar = "retorna sem salvar os dados digitados?";
    enum class Saida { Retornar, Esc, Fecha };
    enum class Resposta { Salva, Descarta, Fica };
    executa([&] {
        TFrProjetosSistemas& j = *w;
        projetoVendas();
        const struct {
            int pagina;
            const char* campo;
            desktop::Table* tabela;
            ui::DBNavigator* nav;
        } paginas[] = {
            {0, "Nome", &j.c->tbproj, j.NavProjetos},
            {1, "Nome", &j.c->tbbdados, j.NavBancos},
            {2, "Finalidade", &j.c->tbtabs, j.NavTabelas},
        };
        // Three pages, three ways out and three answers make 27 cases, and the counter keeps each
        // typed text different. On page 0 the first saves "VendasN1", the next types "VendasN1N2"
        // and goes back to "VendasN1", the third types "VendasN1N3" and cancels it.
        int caso = 0;
        for (const auto& p : paginas)
            for (Saida s : {Saida::Retornar, Saida::Esc, Saida::Fecha})
                for (Resposta r : {Resposta::Salva, Resposta::Descarta, Resposta::Fica}) {
                    SCOPED_TRACE(std::string(p.campo) + " of page " + std::to_string(p.pagina) + ", way out " +
                                 std::to_string(int(s)) + ", answer " + std::to_string(int(r)));
                    // The Salva and Descarta cases before have hidden the window, and a hidden
                    // window could not show whether the next way out closes it.
                    if (!j.isVisible()) j.show();
                    j.PageControl1->setActivePageIndex(p.pagina);
                    // Read anew in each case, since a saved one has changed the value that a
                    // discarded one must return to.
                    const QString antes = p.tabela->FieldByName(p.campo).AsString();
                    const QString digitado = antes + QString("N%1").arg(++caso);
                    digita(edicao(p.pagina, p.campo), digitado);
                    ASSERT_TRUE(p.tabela->Editing());

                    ambiente.dialogos.clear();
                    switch (r) {
                    case Resposta::Salva: ambiente.dialogos.answerYes(); break;
                    // The first No refuses to save, and the Yes then agrees to leave without
                    // saving. Answering Yes straight away would save.
                    case Resposta::Descarta: ambiente.dialogos.answerNo().answerYes(); break;
                    case Resposta::Fica: ambiente.dialogos.answerNo().answerNo(); break;
                    }
                    switch (s) {
                    case Saida::Retornar: j.BbRetornar->click(); break;
                    case Saida::Esc: QTest::keyClick(&j, Qt::Key_Escape); break;
                    case Saida::Fecha: j.close(); break;
                    }
                    // Saving settles the matter in one question; the other two answers need both,
                    // in this order.
                    EXPECT_EQ(ambiente.dialogos.questions(),
                              r == Resposta::Salva ? QStringList{salva} : QStringList({salva, semSalvar}));
                    // An answer left in the queue would mean a question that was never asked, and
                    // the next case would be answered by it.
                    EXPECT_EQ(ambiente.dialogos.pendingAnswers(), 0);
                    EXPECT_EQ(j.isVisible(), r == Resposta::Fica);
                    EXPECT_EQ(p.tabela->Editing(), r == Resposta::Fica);
                    EXPECT_EQ(p.tabela->FieldByName(p.campo).AsString(), r == Resposta::Descarta ? antes : digitado);
                    if (r == Resposta::Fica) {
                        EXPECT_EQ(j.PageControl1->ActivePageIndex(), p.pagina);
                        // The window stayed with its row in edit. The cancel puts the old text
                        // back, so the next case starts with nothing pending.
                        p.nav->BtnClick(N::Cancel);
                        EXPECT_EQ(p.tabela->FieldByName(p.campo).AsString(), antes);
                    }
                }
        // Nothing pending: the window goes unasked.
        j.show();
        ambiente.dialogos.clear();
        j.BbRetornar->click();
        EXPECT_FALSE(j.isVisible());
        EXPECT_TRUE(ambiente.dialogos.questions().isEmpty());
    });
}

// The posting routine over a desktop table: what is pending goes into the
// file, and the table closes unless kept open.
TEST_F(JanelaProjetos, EveryEditorAndListHasItsLabel) {
    // A label counts when it is the buddy of a control, which is how Qt ties a caption and its
    // shortcut to an editor; standing beside it is not enough. The window is examined as built,
    // without opening the register.
    QList<QWidget*> rotulados;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->buddy()) rotulados << l->buddy();
    QList<QWidget*> campos;
    for (auto* c : w->findChildren<ui::DBEdit*>()) campos << c;
    for (auto* c : w->findChildren<ui::DBMemo*>()) campos << c;
    for (auto* c : w->findChildren<ui::DBComboBox*>()) campos << c;
    for (auto* c : w->findChildren<ui::DBGrid*>()) campos << c;
    // Guards the loop below: with no controls found it would run zero times and pass.
    ASSERT_TRUE(campos.contains(w->GradeProjetos) && campos.contains(w->CbTipoCampo));
    for (QWidget* c : campos) EXPECT_TRUE(rotulados.contains(c)) << c->metaObject()->className();
}

TEST(SaveDesktopTable, PostsAPendingRowAndClosesUnlessKeptOpen) {
    testsupport::TempFolder pasta;
    desktop::Table t;
    t.setTableName(pasta.file("GRAVA.DB"));
    // Codigo numbers itself and is the primary key, so the cases set just Nome.
    t.FieldDefinitions() = {{"Codigo", desktop::kAutoInc, 0, false, 0}, {"Nome", desktop::kString, 20, false, 0}};
    t.IndexDefinitions() = {{"", "Codigo", desktop::ixPrimary | desktop::ixUnique, "", ""}};
    t.CreateTable();
    // CreateTable leaves the table closed. Posting a closed table has to be harmless, and it may
    // not open it either.
    Rotinasgerais::GravaTabela(t, false);  // closed: left alone
    EXPECT_FALSE(t.Active());
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        bool manterAberta;
        QStringList nomes;
    };
    // The cases share one file and run in order: the edit works on the row that the first case
    // inserted, and the third finds that row unchanged.
    const Caso casos[] = {
        {"a new row, kept open", [&] { t.Insert(); t.FieldByName("Nome").setAsString("um"); }, true, {"um"}},
        {"an edited row, closed", [&] { t.Edit(); t.FieldByName("Nome").setAsString("dois"); }, false, {"dois"}},
        {"nothing pending, closed", [] {}, false, {"dois"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        t.Open();
        k.prepara();
        Rotinasgerais::GravaTabela(t, k.manterAberta);
        EXPECT_EQ(t.Active(), k.manterAberta);
        if (t.Active()) EXPECT_FALSE(t.Editing());
        t.Close();
        // A second table object reads the names, so they come from what reached the file and not
        // from the row buffer of the table that was posted.
        desktop::Table l;
        l.setTableName(t.TableName());
        l.Open();
        QStringList nomes;
        for (bool ok = l.FindFirst(); ok; ok = l.FindNext()) nomes << l.FieldByName("Nome").AsString();
        EXPECT_EQ(nomes, k.nomes);
    }
}

// Every caption of the operations page and of the register says what its
// control is for: none is a control's default name ("Button5",
// "TabSheet13").
TEST(ProjectLauncher, NoCaptionIsAControlsDefaultName) {
    pranchelotest::Ambiente a;
    JanelasPranchelo janelas;
    // Without this, Qt could take the closing of the launcher as the last window going and end the
    // application that the other tests still run in.
    FrInicial->setAttribute(Qt::WA_QuitOnClose, false);
    // The register window is asked for through Janela before its pointer is used below, in both
    // launcher tests.
    ASSERT_NE(Janela(FrProjetosSistemas), nullptr);
    // Anchored at both ends and needing a digit: "Button5" matches, while "Button" or "Button5
    // novo" would not.
    static const QRegularExpression padrao(
        QStringLiteral("^(Button|BitBtn|TabSheet|Label|GroupBox|CheckBox|RadioButton|Edit|Panel|Memo)\\d+$"));
    QStringList legendas;
    for (QWidget* janela : std::initializer_list<QWidget*>{FrInicial, FrProjetosSistemas}) {
        // QAbstractButton takes in push buttons, check boxes and radio buttons alike.
        for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) legendas << b->text();
        for (QLabel* l : janela->findChildren<QLabel*>()) legendas << l->text();
        for (QGroupBox* g : janela->findChildren<QGroupBox*>()) legendas << g->title();
        for (QTabWidget* t : janela->findChildren<QTabWidget*>())
            if (!t->tabBar()->isHidden())  // pages without tabs show no caption
                for (int k = 0; k < t->count(); ++k) legendas << t->tabText(k);
    }
    // Makes sure captions were collected at all; an empty list would pass the loop below.
    ASSERT_TRUE(legendas.contains(" Bancos de Dados ")) << "the register's tabs were read";
    // A copy of each caption, as remove changes the string in place. Without the ampersand a
    // default name with a shortcut letter, "&Button5", is still caught.
    for (QString legenda : std::as_const(legendas)) {
        legenda = legenda.remove(QLatin1Char('&')).trimmed();
        EXPECT_FALSE(padrao.match(legenda).hasMatch()) << legenda.toStdString();
    }
    desktop::Aliases::Remove(kAliasPranchelo);
}

TEST(ProjectLauncher, ProjetosOpensTheRegister) {
    pranchelotest::Ambiente a;
    JanelasPranchelo janelas;
    FrInicial->setAttribute(Qt::WA_QuitOnClose, false);
    ASSERT_NE(Janela(FrProjetosSistemas), nullptr);
    int vezes = 0;
    // Stands in for the modal loop, so the click below returns. The count shows that it opened the
    // window exactly once, and the register has to be open while the window shows.
    FrProjetosSistemas->MostraModal = [&] {
        ++vezes;
        EXPECT_TRUE(FrProjetosSistemas->c->tbproj.Active());
        return int(QDialog::Rejected);
    };
    // Found by its component name, with the caption checked apart, so that a button moved or
    // relabelled is told from one that is gone.
    QPushButton* b = FrInicial->Botao("BitBtn5");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), "&Projetos");
    EXPECT_TRUE(b->isEnabled());
    b->click();
    EXPECT_EQ(vezes, 1);
    // The click has returned, so the register must be closed again, as after any other run of the
    // window.
    EXPECT_FALSE(FrProjetosSistemas->c->tbproj.Active());
    EXPECT_TRUE(QFileInfo::exists(a.programa.file("PROJETOS"))) << "the register is made on first use";
    desktop::Aliases::Remove(kAliasPranchelo);
}

}  // namespace
