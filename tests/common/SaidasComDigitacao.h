#pragma once

// The ways out of a register window's pages over a typed row: for every
// register page of the window, an add is opened and a row typed, and each way
// out ("&Retorna", Esc, the window's close box and, given a main window, the
// main window's close) is taken under each answer to its question: "Sim" and
// then No to the save's confirmation (or a save refused) keeps the page and
// the typing, unless the row was written; "Não" and then Sim leaves with
// nothing written; "Não" and then Não stays with the typing. An add left as
// it opened leaves unasked.

#include "common/CadastroPagina.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "ui/PageControl.h"
#include "ui/ScriptedDialogs.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMap>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QTabBar>
#include <QLabel>
#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace saidasdigitadas {

inline const QString kSalva = QStringLiteral("os dados digitados não foram salvos. Salva antes de retornar?");
inline const QString kSemSalvar = QStringLiteral("retorna sem salvar os dados digitados?");
inline const QString kConfirma = QStringLiteral("você está propondo uma ");

// A box the user types in, among the panel's own.
inline bool BoxDigitavel(QWidget* caixa, QWidget* painel) {
    if (!caixa->isEnabledTo(painel) || !caixa->isVisibleTo(painel)) return false;
    if (auto* e = qobject_cast<QLineEdit*>(caixa)) return !e->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(e->parentWidget());
    if (auto* m = qobject_cast<QPlainTextEdit*>(caixa)) return !m->isReadOnly();
    return false;
}

// A panel's own save, by its caption (a register page's confirm button, or
// the save of a panel on the question, whatever it says: an operation
// captions it as it opens the panel).
inline bool BotaoDeSalvar(const QAbstractButton* b) {
    for (const QWidget* w = b; w; w = w->parentWidget()) {
        if (auto* p = qobject_cast<const registros::CadastroPagina*>(w))
            if (p->BotaoOk == b) return true;
        if (const registros::PainelDigitado* guarda = registros::PainelDigitado::De(w))
            if (guarda->BotaoSalva() == b) return true;
    }
    const QString t = b->text().remove(QLatin1Char('&')).trimmed().toUpper();
    return t == QStringLiteral("SALVA") || t == QStringLiteral("SALVAR") || t == QStringLiteral("GRAVA") ||
           t == QStringLiteral("GRAVAR") || t == QStringLiteral("CONFIRMA");
}

// Every panel of typed boxes with a save of its own below the window, found
// from its widgets: the container of a save button that holds, itself or in
// its children, a box the user types in.
struct PainelAchado {
    QWidget* painel = nullptr;
    QAbstractButton* salva = nullptr;
    QList<QWidget*> caixas;
};
inline QList<PainelAchado> Paineis(QWidget& janela) {
    QList<PainelAchado> r;
    for (QAbstractButton* b : janela.findChildren<QAbstractButton*>()) {
        if (!BotaoDeSalvar(b)) continue;
        for (QWidget* painel = b->parentWidget(); painel && painel != &janela; painel = painel->parentWidget()) {
            // A page control's stack holds pages, never one panel.
            if (qobject_cast<QStackedWidget*>(painel)) break;
            PainelAchado a{painel, b, {}};
            for (QWidget* c : painel->findChildren<QWidget*>())
                if (BoxDigitavel(c, painel)) a.caixas << c;
            if (a.caixas.isEmpty()) continue;
            r << a;
            break;
        }
    }
    return r;
}

// ------------------------------------ panels found by what a window holds

// A box that takes typing, judged by its kind and not by its state now: a
// line, text or spin box (a date box too), an editable combo, a view that
// opens an editor on its cells (an item widget whose items can be edited). A
// box read-only or disabled now counts: an operation may open it; a window
// whose box never takes typing is named in the check's list with why. The
// line of a spin box or a combo and a cell's editor belong to their box.
inline bool TomaDigitacao(const QWidget* c) {
    for (const QWidget* p = c->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return false;
    if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c) ||
        qobject_cast<const QAbstractSpinBox*>(c))
        return true;
    if (qobject_cast<const QTextEdit*>(c)) return !qobject_cast<const QTextBrowser*>(c);
    if (auto* combo = qobject_cast<const QComboBox*>(c)) return combo->isEditable();
    auto* v = qobject_cast<const QAbstractItemView*>(c);
    if (!v || v->editTriggers() == QAbstractItemView::NoEditTriggers) return false;
    // An item widget edits the items made editable; a view over a model of
    // its own edits what its triggers open.
    const auto editavel = [](Qt::ItemFlags f) { return f.testFlag(Qt::ItemIsEditable); };
    if (auto* l = qobject_cast<const QListWidget*>(c)) {
        for (int i = 0; i < l->count(); ++i)
            if (editavel(l->item(i)->flags())) return true;
        return false;
    }
    if (auto* t = qobject_cast<const QTableWidget*>(c)) {
        for (int i = 0; i < t->rowCount(); ++i)
            for (int j = 0; j < t->columnCount(); ++j)
                if (t->item(i, j) && editavel(t->item(i, j)->flags())) return true;
        return false;
    }
    if (auto* t = qobject_cast<const QTreeWidget*>(c)) {
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(t)); *it; ++it)
            if (editavel((*it)->flags())) return true;
        return false;
    }
    return true;
}

// A caption that keeps what is typed: the program's own saves (as
// registros::EBotaoSalva takes them), and "OK", "Aplica", a save word
// followed by dots or a colon ("Salvar...", "Salvar:"), "Salvar como ..."
// (but "Salva como padrão", which keeps a choice as the model).
inline bool LegendaDeSalvar(QString texto) {
    static const QStringList salvas{QStringLiteral("SALVA"),    QStringLiteral("SALVAR"), QStringLiteral("GRAVA"),
                                    QStringLiteral("GRAVAR"),   QStringLiteral("CONFIRMA"), QStringLiteral("OK"),
                                    QStringLiteral("APLICA"),   QStringLiteral("APLICAR")};
    texto.remove(QLatin1Char('&'));
    QStringList palavras = texto.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (palavras.isEmpty()) return false;
    QString primeira = palavras.first();
    while (!primeira.isEmpty() && (primeira.endsWith(QLatin1Char('.')) || primeira.endsWith(QLatin1Char(':')) ||
                                   primeira.endsWith(QChar(0x2026))))
        primeira.chop(1);
    if (!salvas.contains(primeira)) return false;
    return !(palavras.size() > 2 && palavras.at(1) == QLatin1String("COMO") &&
             palavras.at(2).startsWith(QStringLiteral("PADR")));
}

// A button that keeps what is typed: by its caption, by its role in a
// button box (Save, Ok, Apply, any accepting button), or the save of a
// panel put on the question or of a register page, whatever it says. A
// prompt's OK gives an answer and keeps nothing: a window marked so
// (registros::EResposta), or Qt's own input, file and colour dialogs.
inline bool SalvaDoPainel(const QAbstractButton* b) {
    const QWidget* janela = b->window();
    if (registros::EResposta(janela) || qobject_cast<const QInputDialog*>(janela) ||
        qobject_cast<const QFileDialog*>(janela) || qobject_cast<const QColorDialog*>(janela))
        return false;
    for (const QWidget* w = b; w; w = w->parentWidget()) {
        if (auto* p = qobject_cast<const registros::CadastroPagina*>(w))
            if (p->BotaoOk == b) return true;
        if (const registros::PainelDigitado* guarda = registros::PainelDigitado::De(w))
            if (guarda->BotaoSalva() == b) return true;
    }
    if (auto* caixa = qobject_cast<const QDialogButtonBox*>(b->parentWidget())) {
        auto* botao = const_cast<QAbstractButton*>(b);
        const auto padrao = caixa->standardButton(botao);
        if (padrao == QDialogButtonBox::Save || padrao == QDialogButtonBox::SaveAll ||
            padrao == QDialogButtonBox::Ok || padrao == QDialogButtonBox::Apply)
            return true;
        const auto papel = caixa->buttonRole(botao);
        if (papel == QDialogButtonBox::AcceptRole || papel == QDialogButtonBox::ApplyRole) return true;
    }
    return LegendaDeSalvar(b->text());
}

// A panel found by what the window holds: the container of a save (a
// button, or an action: the whole window) with the boxes that take typing
// in it.
struct PainelComSalva {
    QWidget* painel = nullptr;
    QObject* salva = nullptr;
    QList<QWidget*> caixas;
};

inline QString NomeDoPainel(const QWidget& janela, const PainelComSalva& a) {
    QString salva = a.salva->objectName();
    if (salva.isEmpty()) {
        if (auto* b = qobject_cast<QAbstractButton*>(a.salva)) salva = b->text();
        else if (auto* acao = qobject_cast<QAction*>(a.salva)) salva = acao->text();
    }
    const QString nome = janela.objectName().isEmpty() ? QString::fromLatin1(janela.metaObject()->className())
                                                       : janela.objectName();
    return nome + QLatin1Char(':') + salva;
}

inline QList<QWidget*> CaixasQueTomamDigitacao(QWidget* painel) {
    QList<QWidget*> r;
    for (QWidget* c : painel->findChildren<QWidget*>())
        if (TomaDigitacao(c)) r << c;
    return r;
}

// The panel put on the question whose save b is (null when none).
inline QWidget* PainelGuardadoDe(const QAbstractButton* b) {
    for (QWidget* w = b->parentWidget(); w; w = w->parentWidget())
        if (const registros::PainelDigitado* guarda = registros::PainelDigitado::De(w))
            if (guarda->BotaoSalva() == b) return w;
    return nullptr;
}

// Every save of the window, with the boxes it keeps: a button's panel is
// the nearest container above it holding a box that takes typing, never
// past a page of a page control (the save of a panel put on the question
// keeps that panel's boxes, none beside it); an action's is the window it
// acts in.
inline QList<PainelComSalva> PaineisComSalva(QWidget& janela) {
    QList<PainelComSalva> r;
    for (QAbstractButton* b : janela.findChildren<QAbstractButton*>()) {
        if (!SalvaDoPainel(b)) continue;
        if (QWidget* guardado = PainelGuardadoDe(b)) {
            PainelComSalva a{guardado, b, CaixasQueTomamDigitacao(guardado)};
            if (!a.caixas.isEmpty()) r << a;
            continue;
        }
        for (QWidget* painel = b->parentWidget(); painel; painel = painel->parentWidget()) {
            PainelComSalva a{painel, b, CaixasQueTomamDigitacao(painel)};
            if (!a.caixas.isEmpty()) {
                r << a;
                break;
            }
            if (painel == &janela || qobject_cast<QStackedWidget*>(painel->parentWidget())) break;
        }
    }
    for (QAction* acao : janela.findChildren<QAction*>()) {
        if (acao->isSeparator() || !LegendaDeSalvar(acao->text())) continue;
        PainelComSalva a{&janela, acao, CaixasQueTomamDigitacao(&janela)};
        if (!a.caixas.isEmpty()) r << a;
    }
    return r;
}

// A box whose typing the one question asks for: it lies in a panel put on
// the question or in a register page.
inline bool CaixaNaPergunta(const QWidget* caixa) {
    for (const QWidget* w = caixa; w; w = w->parentWidget())
        if (registros::PainelDigitado::De(w) || qobject_cast<const registros::CadastroPagina*>(w)) return true;
    return false;
}

// The panels of a built window that keep typing and are not on the
// question: a box of theirs lies in no typed panel nor register page. Each
// is named "window:save" (the save's object name, else its caption); those
// named in permitidos (each with why nothing can be lost there) are left
// out and, when vistos is given, counted in it.
inline QStringList ForaDaPergunta(QWidget& janela, const QMap<QString, QString>& permitidos = {},
                                  QStringList* vistos = nullptr) {
    QStringList r;
    for (const PainelComSalva& a : PaineisComSalva(janela)) {
        if (std::all_of(a.caixas.cbegin(), a.caixas.cend(), CaixaNaPergunta)) continue;
        const QString nome = NomeDoPainel(janela, a);
        if (permitidos.contains(nome)) {
            if (vistos && !vistos->contains(nome)) *vistos << nome;
            continue;
        }
        if (!r.contains(nome)) r << nome;
    }
    return r;
}

// The register page a found panel is the edit panel of (null for another panel).
inline registros::CadastroPagina* PaginaDoPainel(const PainelAchado& a) {
    for (QWidget* w = a.painel; w; w = w->parentWidget())
        if (auto* p = qobject_cast<registros::CadastroPagina*>(w)) return p->Painel == a.painel ? p : nullptr;
    return nullptr;
}

// The register pages of a window, found from its panels: those whose edit
// panel is among them, with a table and an "&Adiciona" (a list keeps it
// hidden or disabled).
inline QList<registros::CadastroPagina*> Registros(QWidget& janela) {
    QList<registros::CadastroPagina*> r;
    for (const PainelAchado& a : Paineis(janela))
        if (registros::CadastroPagina* p = PaginaDoPainel(a))
            if (!r.contains(p) && !p->definicao().tabela.isEmpty() && !p->BotaoAdiciona->isHidden() &&
                p->BotaoAdiciona->isEnabledTo(p))
                r << p;
    return r;
}

// Makes the page the one on show in every page control above it.
inline void Ativa(registros::CadastroPagina* p) {
    for (QWidget* w = p->parentWidget(); w; w = w->parentWidget())
        if (auto* controle = qobject_cast<ui::PageControl*>(w))
            for (int i = 0; i < controle->count(); ++i)
                if (controle->widget(i)->isAncestorOf(p)) controle->setCurrentIndex(i);
}

// A text every box of its kind reads.
inline QString TextoDoTipo(registros::Literal literal) {
    using registros::Literal;
    switch (literal) {
    case Literal::Numero:
    case Literal::Inteiro:
    case Literal::Percentual:
        return QStringLiteral("7");
    case Literal::Data:
        return QStringLiteral("01/02/2020");
    case Literal::Caractere:
        return QStringLiteral("S");
    case Literal::Texto:
    case Literal::Memo:
        break;
    }
    return QStringLiteral("DIGITADO");
}

inline QStringList TextosDoPainel(const registros::CadastroPagina& p) {
    QStringList t{p.EditChave->text()};
    for (int i = 0; i < p.Edits.size(); ++i) t << p.TextoCampo(i);
    return t;
}

// Types a row: every box the user can type in, with a text of its kind (a
// flag's first value; a CNPJ or CPF box is left blank).
inline void DigitaLinha(registros::CadastroPagina& p) {
    using registros::Literal;
    const auto& d = p.definicao();
    const QString chave = d.literalChave == Literal::Texto ? QStringLiteral("ZZ") : QStringLiteral("987");
    if (d.chaveDigitada && !p.EditChave->isReadOnly()) p.EditChave->setText(chave);
    for (int i = 0; i < p.Edits.size(); ++i) {
        const registros::Coluna& c = d.colunas[i];
        if (!p.Edits[i]->isEnabled() || p.Edits[i]->isReadOnly() || c.documento) continue;
        p.DefineTextoCampo(i, c.valores.isEmpty() ? TextoDoTipo(c.literal) : c.valores.first());
    }
    if (p.TemDigitacao()) return;
    // A page whose boxes are all filled by its own controls (pickers): the
    // boxes are filled as they would fill them.
    if (d.chaveDigitada) p.EditChave->setText(chave);
    for (int i = 0; i < p.Edits.size(); ++i)
        if (!d.colunas[i].naoGrava && !d.colunas[i].documento) p.DefineTextoCampo(i, TextoDoTipo(d.colunas[i].literal));
}

// The rows of the page's table, read in the page's own unit of work.
inline int LinhasDaTabela(registros::CadastroPagina& p) {
    fb::Database* db = p.BancoDeDados ? p.BancoDeDados() : nullptr;
    if (!db) return -1;
    fb::Query q(*db, p.Transacao ? p.Transacao() : &db->DefaultTransaction());
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + p.definicao().tabela);
    q.Open();
    return int(q.Fields(0).AsInteger());
}

enum class Saida { Retorna, Esc, FechaJanela, FechaPrincipal };

// How a page's way back is pressed: by the mouse, the space key, Alt and
// its letter (typed in the box the user typed in last), or Enter with the
// focus on it (only where the button takes Enter; else Enter goes to the
// window's default button).
enum class Aperto { Mouse, Espaco, Letra, Enter };
inline const char* NomeAperto(Aperto a) {
    switch (a) {
    case Aperto::Mouse: return "by the mouse";
    case Aperto::Espaco: return "by the space key";
    case Aperto::Letra: return "by Alt and its letter";
    case Aperto::Enter: return "by Enter";
    }
    return "";
}
// The letter a caption marks ("&Retorna": R), or none.
inline QChar LetraMarcada(const QString& texto) {
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto.at(i) != QLatin1Char('&')) continue;
        if (texto.at(i + 1) != QLatin1Char('&')) return texto.at(i + 1).toUpper();
        ++i;
    }
    return QChar();
}
// The button's letter, where its caption marks one.
inline QChar LetraDe(const QAbstractButton* b) { return b ? LetraMarcada(b->text()) : QChar(); }
// Whether Alt and the button's letter reach the button alone: no other
// button, tab or label on show in its window marks the same letter (a tab
// takes its letter even where another holds it too).
inline bool LetraSoDele(const QAbstractButton* b) {
    const QChar letra = LetraMarcada(b->text());
    if (letra.isNull()) return false;
    QWidget* janela = b->window();
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (w == b || !w->isVisible()) continue;
        if (auto* o = qobject_cast<QAbstractButton*>(w); o && LetraMarcada(o->text()) == letra) return false;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy() && LetraMarcada(l->text()) == letra) return false;
        if (auto* g = qobject_cast<QGroupBox*>(w); g && LetraMarcada(g->title()) == letra) return false;
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && LetraMarcada(t->tabText(i)) == letra) return false;
    }
    return true;
}
// Whether the press can be made on the button.
inline bool PodeApertar(const QAbstractButton* b, Aperto a) {
    if (a == Aperto::Letra) return LetraSoDele(b);
    if (a == Aperto::Enter) {
        auto* pb = qobject_cast<const QPushButton*>(b);
        return pb && (pb->autoDefault() || pb->isDefault());
    }
    return true;
}
// Presses the way back; a shortcut clicks once the button has shown itself
// pressed, waited for.
inline void Aperta(QAbstractButton* retorna, Aperto a, QWidget* ultimaCaixa) {
    switch (a) {
    case Aperto::Mouse: QTest::mouseClick(retorna, Qt::LeftButton); break;
    case Aperto::Espaco: QTest::keyClick(retorna, Qt::Key_Space); break;
    case Aperto::Letra: {
        QWidget* janela = retorna->window();
        janela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela));
        QTest::keyClick(ultimaCaixa ? ultimaCaixa : janela, Qt::Key(LetraDe(retorna).unicode()), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([retorna] { return !retorna->isDown(); }));
        break;
    }
    case Aperto::Enter:
        retorna->setFocus();
        QTest::keyClick(retorna, Qt::Key_Return);
        break;
    }
}

// Takes the way out s of a panel (its way back pressed so), as the user
// takes it; true when it left: the panel gone from view, or its window, or
// the main window closed. A failure that leaves the way out fails the test.
inline bool SaiDoPainel(Saida s, Aperto aperto, QWidget& janela, QWidget* principal, QAbstractButton* retorna,
                        const PainelAchado& a) {
    try {
        switch (s) {
        case Saida::Retorna: Aperta(retorna, aperto, a.caixas.last()); break;
        case Saida::Esc: QTest::keyClick(&janela, Qt::Key_Escape); break;
        case Saida::FechaJanela: janela.close(); break;
        case Saida::FechaPrincipal: principal->close(); break;
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << "a failure left the way out: " << e.what();
    }
    switch (s) {
    case Saida::Retorna:
    case Saida::Esc: return !a.painel->isVisible();
    case Saida::FechaJanela: return !janela.isVisible();
    case Saida::FechaPrincipal: return !principal->isVisible();
    }
    return false;
}
enum class Resposta { Salva, Descarta, Fica };

inline const char* NomeSaida(Saida s) {
    switch (s) {
    case Saida::Retorna: return "&Retorna";
    case Saida::Esc: return "Esc";
    case Saida::FechaJanela: return "the window's close box";
    case Saida::FechaPrincipal: return "the main window's close";
    }
    return "";
}

inline const char* NomeResposta(Resposta r) {
    switch (r) {
    case Resposta::Salva: return "Sim, then No to the confirmation";
    case Resposta::Descarta: return "Não, then Sim: dropped";
    case Resposta::Fica: return "Não, then Não: stays";
    }
    return "";
}

// Shows the windows, opens an add on the page and types a row in it.
inline void Abre(QWidget& janela, QWidget* principal, registros::CadastroPagina& p) {
    if (principal && !principal->isVisible()) principal->show();
    if (!janela.isVisible()) {
        janela.show();
        QApplication::processEvents();
    }
    Ativa(&p);
    p.Desiste();
    p.Operacao(1);
    DigitaLinha(p);
}

inline void Sai(Saida s, QWidget& janela, QWidget* principal, registros::CadastroPagina& p) {
    switch (s) {
    case Saida::Retorna:
        p.BotaoRetorna->click();
        break;
    case Saida::Esc:
        // As typed: a window's Esc shortcut takes it too.
        QTest::keyClick(&janela, Qt::Key_Escape);
        break;
    case Saida::FechaJanela:
        janela.close();
        break;
    case Saida::FechaPrincipal:
        principal->close();
        break;
    }
}

// What the table went over.
struct Contagem {
    int paginas = 0;
    int confirmacoes = 0;  // saves that reached their confirmation
};

// Every register page of the window under every way out and every answer.
// preparaPaginas: each page is first opened as its window opens it (a
// detail page whose parent has no row still takes an add). reabre: run
// once the main window's close has gone through (a program whose close lets
// go of its database takes it up again here, and the page with it).
inline void VerificaPaginas(QWidget& janela, QWidget* principal, ui::ScriptedDialogs& dialogos, Contagem& contagem,
                            bool preparaPaginas = true,
                            const std::function<void(registros::CadastroPagina&)>& reabre = {}) {
    using registros::CadastroPagina;
    for (CadastroPagina* p : Registros(janela)) {
        SCOPED_TRACE(p->objectName().toStdString() + " " + p->definicao().titulo.toStdString());
        ++contagem.paginas;
        if (preparaPaginas) {
            try {
                p->PreparaTela(QString());
            } catch (const std::exception&) {
            }
        }
        int saidas = 0;
        const auto conta = [&saidas] { ++saidas; };
        const auto c1 = QObject::connect(p, &CadastroPagina::retorna, conta);
        const auto c2 = QObject::connect(p, &CadastroPagina::escolhe, conta);

        // Nothing typed: the window closes unasked.
        dialogos.clear();
        janela.show();
        Ativa(p);
        p->Operacao(1);
        janela.close();
        EXPECT_FALSE(janela.isVisible()) << "an add with nothing typed keeps its window";
        EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();

        for (Saida s : {Saida::Retorna, Saida::Esc, Saida::FechaJanela, Saida::FechaPrincipal}) {
            if (s == Saida::Retorna && p->BotaoRetorna->isHidden()) continue;
            if (s == Saida::FechaPrincipal && !principal) continue;
            for (Resposta r : {Resposta::Salva, Resposta::Descarta, Resposta::Fica}) {
                SCOPED_TRACE(std::string(NomeSaida(s)) + ", " + NomeResposta(r));
                Abre(janela, principal, *p);
                ASSERT_TRUE(p->TemDigitacao());
                ASSERT_TRUE(p->isVisible());
                const QStringList digitado = TextosDoPainel(*p);
                const int antes = LinhasDaTabela(*p);
                saidas = 0;
                dialogos.clear();
                if (r == Resposta::Salva) dialogos.answerYes().answerNo();
                else dialogos.answerNo().answerQuestion(r == Resposta::Descarta);
                Sai(s, janela, principal, *p);
                if (s == Saida::FechaPrincipal && !principal->isVisible() && reabre) reabre(*p);

                const int depois = LinhasDaTabela(*p);
                const QStringList perguntas = dialogos.questions();
                ASSERT_FALSE(perguntas.isEmpty());
                EXPECT_EQ(perguntas.first(), kSalva);
                bool saiu = false;
                switch (s) {
                case Saida::Retorna: saiu = saidas > 0; break;
                case Saida::Esc: saiu = !p->Painel->isVisibleTo(p); break;
                case Saida::FechaJanela: saiu = !janela.isVisible(); break;
                case Saida::FechaPrincipal: saiu = !principal->isVisible(); break;
                }
                if (r == Resposta::Salva) {
                    // The page is left only once the row is written; a save
                    // not confirmed or refused keeps what was typed.
                    const bool gravou = depois > antes;
                    EXPECT_EQ(saiu, gravou);
                    if (perguntas.size() > 1 && perguntas[1].startsWith(kConfirma)) {
                        ++contagem.confirmacoes;
                        EXPECT_FALSE(gravou);
                    }
                    if (!gravou) {
                        EXPECT_TRUE(p->TemDigitacao());
                        EXPECT_TRUE(p->Painel->isVisibleTo(p));
                    }
                } else {
                    EXPECT_EQ(perguntas, QStringList({kSalva, kSemSalvar}));
                    EXPECT_EQ(dialogos.pendingAnswers(), 0);
                    EXPECT_EQ(depois, antes);
                    EXPECT_EQ(saiu, r == Resposta::Descarta);
                    EXPECT_EQ(p->TemDigitacao(), r == Resposta::Fica);
                }
                // A page that keeps its typing stays on show.
                if (p->TemDigitacao()) {
                    EXPECT_EQ(TextosDoPainel(*p), digitado);
                    EXPECT_TRUE(p->isVisible());
                    if (principal) EXPECT_TRUE(principal->isVisible());
                }
            }
        }
        p->Desiste();
        QObject::disconnect(c1);
        QObject::disconnect(c2);
    }
    janela.close();
}

// ----------------------------------------- a panel whose save writes a file

// The answers of one walk of a panel: the first question answered as
// given, every later one with Sim (the save's own, as "grava sobre ele"),
// every file chooser of a save with the name given (empty: cancelled).
class RespostasDoArquivo : public ui::Dialogs {
public:
    RespostasDoArquivo(QList<bool> primeiras, QString arquivo)
        : primeiras_(std::move(primeiras)), arquivo_(std::move(arquivo)) {}
    QStringList perguntas, mensagens;
    int escolhas = 0;  // file choosers shown
    void Message(const QString& t, const QString&, Icon) override { mensagens << t; }
    bool Question(const QString& t, const QString&) override {
        perguntas << t;
        return primeiras_.isEmpty() ? true : primeiras_.takeFirst();
    }
    bool InputText(const QString&, const QString&, QString&) override { return false; }
    bool InputPassword(const QString&, const QString&, QString&) override { return false; }
    QString OpenFile(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QStringList OpenFiles(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFile(const QString&, const QString&, const QString&, const QString&, const QString& sufixo) override {
        ++escolhas;
        if (arquivo_.isEmpty() || sufixo.isEmpty()) return arquivo_;
        return arquivo_ + QLatin1Char('.') + sufixo;
    }
    QString ChooseFolder(const QString&, const QString&) override { return {}; }
    bool ChooseColor(const QString&, QColor&) override { return false; }

private:
    QList<bool> primeiras_;
    QString arquivo_;
};

inline QString LegendaDe(const QAbstractButton* b) { return b->text().remove(QLatin1Char('&')).trimmed(); }

// The page that holds w: the innermost page of a page control above it
// (null when there is none).
inline QWidget* PaginaQueContem(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget())) return w;
    return nullptr;
}

// The way back of the panel's page, or of a page above it: a button
// captioned "Retorna", "Retornar", "Voltar" or "<<< Voltar" outside the
// panel, or inside it when the panel is the page itself (its cancel aside).
inline QAbstractButton* RetornoDoPainel(const PainelAchado& a, QWidget& janela) {
    for (QWidget* pagina = PaginaQueContem(a.painel); pagina && pagina != &janela;
         pagina = PaginaQueContem(pagina->parentWidget())) {
        for (QAbstractButton* b : pagina->findChildren<QAbstractButton*>()) {
            if (PaginaQueContem(b) != pagina || !b->isVisibleTo(pagina)) continue;
            if (a.painel->isAncestorOf(b) && (a.painel != pagina || registros::EBotaoDesiste(b))) continue;
            const QString t = LegendaDe(b).toUpper();
            if (t.startsWith(QStringLiteral("RETORNA")) || t == QStringLiteral("VOLTAR") ||
                t == QStringLiteral("<<< VOLTAR"))
                return b;
        }
    }
    return nullptr;
}

// Makes w the one on show in every page control above it.
inline void MostraPainel(QWidget* w) {
    for (QWidget* filho = w; filho; filho = filho->parentWidget())
        if (auto* pilha = qobject_cast<QStackedWidget*>(filho->parentWidget())) {
            if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget())) abas->setCurrentWidget(filho);
            else pilha->setCurrentWidget(filho);
        }
}

inline QStringList TextosDasCaixas(const PainelAchado& a) {
    QStringList t;
    for (QWidget* c : a.caixas) {
        if (auto* e = qobject_cast<QLineEdit*>(c)) t << e->text();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(c)) t << m->toPlainText();
    }
    return t;
}

// What the files written in the folder hold, one after the other.
inline QString ConteudoDaPasta(const QString& pasta) {
    QString r;
    for (const QFileInfo& f : QDir(pasta).entryInfoList(QDir::Files, QDir::Name)) {
        QFile arquivo(f.absoluteFilePath());
        if (arquivo.open(QIODevice::ReadOnly)) r += QString::fromLatin1(arquivo.readAll());
    }
    return r;
}

enum class RespostaArquivo { SalvaNoArquivo, SalvaCancelada, Descarta, Fica };

inline const char* NomeResposta(RespostaArquivo r) {
    switch (r) {
    case RespostaArquivo::SalvaNoArquivo: return "Sim, a file chosen";
    case RespostaArquivo::SalvaCancelada: return "Sim, the chooser cancelled";
    case RespostaArquivo::Descarta: return "Não, then Sim: dropped";
    case RespostaArquivo::Fica: return "Não, then Não: stays";
    }
    return "";
}

// Every way out of a panel whose save writes a file the user names, under
// every answer: "Sim" runs the save, and the panel is left exactly when a
// file holding what was typed was written; the chooser cancelled (or a save
// refused) keeps the typing as typed; "Não" then Sim leaves and writes
// nothing; "Não" then Não stays with the typing. Nothing typed: the window
// closes unasked. pasta: an empty folder the files are written in.
// principal: the program's main window (null: none). textoSalvo: the
// panel's text box is what its save writes, and the file is held to hold
// what was typed in it.
inline void VerificaPainelDeArquivo(QWidget& janela, QWidget* principal, const PainelAchado& achado,
                                    const QString& pasta, bool textoSalvo = false) {
    registros::PainelDigitado* guarda = registros::PainelDigitado::De(achado.painel);
    ASSERT_TRUE(guarda) << "a panel whose typing is dropped unasked";
    // The boxes of a panel inside this one with a save of its own are that
    // panel's, walked on their own.
    PainelAchado a{achado.painel, achado.salva, {}};
    for (QWidget* c : achado.caixas) {
        QWidget* dono = c->parentWidget();
        while (dono && !registros::PainelDigitado::De(dono)) dono = dono->parentWidget();
        if (dono == a.painel) a.caixas << c;
    }
    ASSERT_FALSE(a.caixas.isEmpty());
    QStringList nomes;
    for (QWidget* c : a.caixas) nomes << c->objectName();
    SCOPED_TRACE("boxes: " + nomes.join(QLatin1Char(' ')).toStdString());
    QAbstractButton* retorna = RetornoDoPainel(a, janela);
    const auto abre = [&] {
        if (principal && !principal->isVisible()) principal->show();
        if (!janela.isVisible()) janela.show();
        QApplication::processEvents();
        guarda->Desiste();
        MostraPainel(a.painel);
        if (a.painel->isHidden()) a.painel->show();
        QApplication::processEvents();
        // What the window's other panels hold (a text an earlier save of
        // this one put in them) is theirs, asked for on their own walk.
        for (registros::PainelDigitado* outro : janela.findChildren<registros::PainelDigitado*>())
            if (outro != guarda) outro->Preenchido();
    };

    {
        RespostasDoArquivo nada({}, QString());
        ui::DialogsScope escopo(nada);
        abre();
        janela.close();
        EXPECT_FALSE(janela.isVisible()) << "a panel with nothing typed keeps its window";
        EXPECT_TRUE(nada.perguntas.isEmpty()) << nada.perguntas.join(" | ").toStdString();
    }

    int caso = 0;
    for (Saida s : {Saida::Retorna, Saida::Esc, Saida::FechaJanela, Saida::FechaPrincipal}) {
        if (s == Saida::Retorna && !retorna) continue;
        if (s == Saida::FechaPrincipal && !principal) continue;
        for (RespostaArquivo r : {RespostaArquivo::SalvaNoArquivo, RespostaArquivo::SalvaCancelada,
                                  RespostaArquivo::Descarta, RespostaArquivo::Fica})
        for (Aperto aperto : {Aperto::Mouse, Aperto::Espaco, Aperto::Letra, Aperto::Enter}) {
            // Each press of the way back; the other ways out have one.
            if (s != Saida::Retorna && aperto != Aperto::Mouse) continue;
            if (s == Saida::Retorna && !PodeApertar(retorna, aperto)) continue;
            SCOPED_TRACE(std::string(NomeSaida(s)) + ", " + NomeResposta(r) +
                         (s == Saida::Retorna ? std::string(", ") + NomeAperto(aperto) : std::string()));
            const QString dir = pasta + QStringLiteral("/caso%1").arg(++caso);
            ASSERT_TRUE(QDir().mkpath(dir));
            const bool salva = r == RespostaArquivo::SalvaNoArquivo || r == RespostaArquivo::SalvaCancelada;
            RespostasDoArquivo respostas(salva ? QList<bool>{true} : QList<bool>{false, r == RespostaArquivo::Descarta},
                                         r == RespostaArquivo::SalvaNoArquivo ? dir + QStringLiteral("/salvo") : QString());
            ui::DialogsScope escopo(respostas);
            abre();
            ASSERT_TRUE(a.painel->isVisible());
            for (QWidget* c : a.caixas) {
                try {
                    QTest::keyClicks(c, QStringLiteral("DIGITADO"));
                } catch (const std::exception&) {
                    // A box whose window looks the text up as it is typed
                    // (a failure the program's application object shows).
                }
            }
            ASSERT_TRUE(guarda->TemDigitacao());
            const QStringList digitado = TextosDasCaixas(a);
            const bool comTexto = std::any_of(a.caixas.cbegin(), a.caixas.cend(),
                                              [](QWidget* c) { return qobject_cast<QPlainTextEdit*>(c); });
            respostas.perguntas.clear();
            const bool saiu = SaiDoPainel(s, aperto, janela, principal, retorna, a);
            const QStringList& perguntas = respostas.perguntas;
            ASSERT_FALSE(perguntas.isEmpty()) << "left without a question";
            EXPECT_EQ(perguntas.first(), kSalva);
            const QString conteudo = ConteudoDaPasta(dir);
            const bool escrito = !QDir(dir).entryList(QDir::Files).isEmpty();
            switch (r) {
            case RespostaArquivo::SalvaNoArquivo:
                // Left only once the file holds what was typed; a save
                // refused keeps the typing. A save that asks for no file
                // (a step taking the typing into a text saved from its own
                // page) leaves once it took it.
                if (respostas.escolhas > 0)
                    EXPECT_EQ(saiu, escrito) << respostas.mensagens.join(" | ").toStdString();
                else EXPECT_EQ(saiu, !guarda->TemDigitacao()) << respostas.mensagens.join(" | ").toStdString();
                // A save that says nothing and asks nothing more took the
                // typing (one that cannot be pressed aside).
                if (respostas.escolhas == 0 && respostas.mensagens.isEmpty() && perguntas.size() == 1 &&
                    a.salva->isEnabled())
                    EXPECT_TRUE(saiu) << "a save that kept the typing without a word";
                if (escrito) {
                    EXPECT_EQ(respostas.escolhas, 1);
                    // A panel's text is what its save writes (its line boxes
                    // may be what the text is made from).
                    if (textoSalvo && comTexto)
                        EXPECT_TRUE(conteudo.contains(QStringLiteral("DIGITADO"))) << conteudo.left(400).toStdString();
                    EXPECT_FALSE(guarda->TemDigitacao());
                }
                break;
            case RespostaArquivo::SalvaCancelada:
                if (respostas.escolhas > 0) EXPECT_FALSE(saiu);
                else EXPECT_EQ(saiu, !guarda->TemDigitacao());
                EXPECT_FALSE(escrito);
                break;
            case RespostaArquivo::Descarta:
            case RespostaArquivo::Fica:
                EXPECT_EQ(perguntas, QStringList({kSalva, kSemSalvar}));
                EXPECT_EQ(respostas.escolhas, 0);
                EXPECT_FALSE(escrito);
                EXPECT_EQ(saiu, r == RespostaArquivo::Descarta);
                EXPECT_EQ(guarda->TemDigitacao(), r == RespostaArquivo::Fica);
                break;
            }
            // Typing kept stays on show, where it was typed.
            if (!saiu) {
                EXPECT_TRUE(guarda->TemDigitacao());
                EXPECT_EQ(TextosDasCaixas(a), digitado);
                EXPECT_TRUE(a.painel->isVisible());
                EXPECT_TRUE(janela.isVisible());
                if (principal) EXPECT_TRUE(principal->isVisible());
            }
            guarda->Desiste();
        }
    }
    RespostasDoArquivo fim({}, QString());
    ui::DialogsScope escopo(fim);
    janela.close();
}

}  // namespace saidasdigitadas
