// A typed panel's lists and a panel whose content stays in its window while
// the window is hidden: the lists named are its content (no other list is),
// and the program's close asks for it with the window hidden, each answer
// doing what it says.

#include "common/CadastroPagina.h"
#include "common/Rotinasgerais.h"
#include "ui/Dialogs.h"
#include "ui/ScriptedDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString kSalva = QStringLiteral("os dados digitados não foram salvos. Salva antes de retornar?");
const QString kSemSalvar = QStringLiteral("retorna sem salvar os dados digitados?");

// A window with a panel of two lists, a third list and a save that asks
// first, writes and then offers to open what it wrote.
struct Janela {
    QDialog janela;
    QWidget* painel = nullptr;
    QListWidget *lista1 = nullptr, *lista2 = nullptr, *outra = nullptr;
    QPushButton* salva = nullptr;
    registros::PainelDigitado* guarda = nullptr;
    QStringList gravado;

    Janela() {
        painel = new QWidget(&janela);
        lista1 = new QListWidget(painel);
        lista2 = new QListWidget(painel);
        outra = new QListWidget(painel);
        salva = new QPushButton(QStringLiteral("Salva"), painel);
        auto* l = new QVBoxLayout(painel);
        for (QWidget* w : {static_cast<QWidget*>(lista1), static_cast<QWidget*>(lista2),
                           static_cast<QWidget*>(outra), static_cast<QWidget*>(salva)})
            l->addWidget(w);
        (new QVBoxLayout(&janela))->addWidget(painel);
        lista1->addItems({QStringLiteral("A"), QStringLiteral("B")});
        lista2->addItems({QStringLiteral("a"), QStringLiteral("b")});
        QObject::connect(salva, &QPushButton::clicked, [this] {
            if (!Rotinasgerais::Pergunta(QStringLiteral("SALVA listas abaixo"))) return;
            gravado.clear();
            for (int i = 0; i < lista1->count(); ++i) gravado << lista1->item(i)->text();
            registros::MarcaPreenchido(lista1);
            Rotinasgerais::Pergunta(QStringLiteral("arquivo salvo. Quer vê-lo"));
        });
        guarda = new registros::PainelDigitado(painel, salva);
    }
};

TEST(TypedPanelLists, OnlyTheListsNamedAreThePanelsContent) {
    struct Caso {
        const char* nome;
        std::function<void(Janela&)> muda;
        bool contada;  // with the two lists named
    };
    const QList<Caso> casos{
        {"an item put in", [](Janela& j) { j.lista1->addItem(QStringLiteral("C")); }, true},
        {"an item taken out", [](Janela& j) { delete j.lista2->takeItem(0); }, true},
        {"an item changed", [](Janela& j) { j.lista1->item(1)->setText(QStringLiteral("X")); }, true},
        {"two items swapped", [](Janela& j) { j.lista2->insertItem(0, j.lista2->takeItem(1)); }, true},
        {"an item moved from one list to the other",
         [](Janela& j) { j.lista2->addItem(j.lista1->takeItem(1)); }, true},
        {"a list not named", [](Janela& j) { j.outra->addItem(QStringLiteral("C")); }, false},
        {"a row chosen", [](Janela& j) { j.lista1->setCurrentRow(1); }, false},
    };
    for (const Caso& c : casos)
        for (bool nomeadas : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (nomeadas ? ", lists named" : ", no list named"));
            Janela j;
            if (nomeadas) j.guarda->ContaListas({j.lista1, j.lista2});
            j.janela.show();
            QApplication::processEvents();
            ASSERT_FALSE(j.guarda->TemDigitacao());
            c.muda(j);
            EXPECT_EQ(j.guarda->TemDigitacao(), nomeadas && c.contada);
            j.guarda->Preenchido();
            EXPECT_FALSE(j.guarda->TemDigitacao());
        }
}

// The program's close over a hidden window: a panel whose content stays is
// asked for, the window shown for the question; any other panel of a hidden
// window goes with it unasked.
TEST(TypedPanelLists, TheCloseAsksForAPanelWhoseContentStaysInItsHiddenWindow) {
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    {
        SCOPED_TRACE("a panel whose content goes with its window");
        Janela j;
        j.guarda->ContaListas({j.lista1, j.lista2});
        j.janela.show();
        QApplication::processEvents();
        j.lista1->addItem(QStringLiteral("C"));
        j.janela.hide();
        EXPECT_TRUE(registros::JanelasPodemFechar());
        EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();
    }
    {
        SCOPED_TRACE("nothing changed");
        Janela j;
        j.guarda->ContaListas({j.lista1, j.lista2});
        j.guarda->FicaEscondido();
        EXPECT_TRUE(registros::JanelasPodemFechar());
        EXPECT_TRUE(dialogos.questions().isEmpty()) << dialogos.questions().join(" | ").toStdString();
        EXPECT_FALSE(j.janela.isVisible());
    }

    enum class Resposta { SimSalva, SimSalvaNao, NaoSim, NaoNao };
    for (Resposta r : {Resposta::SimSalva, Resposta::SimSalvaNao, Resposta::NaoSim, Resposta::NaoNao}) {
        SCOPED_TRACE("answer " + std::to_string(int(r)));
        Janela j;
        j.guarda->ContaListas({j.lista1, j.lista2});
        j.guarda->FicaEscondido();
        // Put in while the window was on show, the window hidden since.
        j.janela.show();
        QApplication::processEvents();
        j.lista1->addItem(QStringLiteral("C"));
        j.lista2->addItem(QStringLiteral("c"));
        j.janela.hide();
        dialogos.clear();
        switch (r) {
        // The save's own question, then No to opening what it wrote: it
        // wrote, and the close goes on.
        case Resposta::SimSalva: dialogos.answerYes().answerYes().answerNo(); break;
        case Resposta::SimSalvaNao: dialogos.answerYes().answerNo(); break;
        case Resposta::NaoSim: dialogos.answerNo().answerYes(); break;
        case Resposta::NaoNao: dialogos.answerNo().answerNo(); break;
        }
        const bool fecha = registros::JanelasPodemFechar();
        EXPECT_EQ(dialogos.pendingAnswers(), 0);
        ASSERT_FALSE(dialogos.questions().isEmpty()) << "the lists went unasked";
        EXPECT_EQ(dialogos.questions().first(), kSalva);
        EXPECT_TRUE(j.janela.isVisible()) << "asked about a window out of view";
        EXPECT_EQ(fecha, r == Resposta::SimSalva || r == Resposta::NaoSim);
        EXPECT_EQ(j.gravado, r == Resposta::SimSalva ? QStringList({"A", "B", "C"}) : QStringList());
        // The lists keep what was put in them whatever the answer; the panel
        // stays in its window.
        EXPECT_EQ(j.lista1->count(), 3);
        EXPECT_TRUE(j.painel->isVisible());
        EXPECT_EQ(j.guarda->TemDigitacao(), !fecha);
        if (r == Resposta::NaoSim) EXPECT_EQ(dialogos.questions().value(1), kSemSalvar);
    }
}

}  // namespace
