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

#include <QAbstractSpinBox>
#include <QApplication>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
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

// A panel's own save, by its caption (a register page's confirm button
// whatever it says).
inline bool BotaoDeSalvar(const QAbstractButton* b) {
    for (const QWidget* w = b; w; w = w->parentWidget())
        if (auto* p = qobject_cast<const registros::CadastroPagina*>(w))
            if (p->BotaoOk == b) return true;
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

}  // namespace saidasdigitadas
