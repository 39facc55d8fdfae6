// The gatherer's panels of typed boxes with a save of their own, found from
// the window's widgets: typed into, then left by each way out ("Sai&r", Esc,
// the window's close) under each answer, asked first whether to save the
// typing into the list file, then whether to leave without it.

#include "GatherFixture.h"
#include "SaidasComDigitacao.h"
#include "common/CadastroPagina.h"
#include "tools/gather/ArquivoLista.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>

namespace {

using namespace gathertest;
using registros::PainelDigitado;
using saidasdigitadas::kSalva;
using saidasdigitadas::kSemSalvar;

enum class Saida { Sair, Esc, Fecha };
enum class Resposta { SalvaNoArquivo, SalvaCancelado, Descarta, Fica };

const char* Nome(Saida s) {
    switch (s) {
    case Saida::Sair: return "Sai&r";
    case Saida::Esc: return "Esc";
    case Saida::Fecha: return "the window's close";
    }
    return "";
}

const char* Nome(Resposta r) {
    switch (r) {
    case Resposta::SalvaNoArquivo: return "Sim, a file chosen";
    case Resposta::SalvaCancelado: return "Sim, the chooser cancelled";
    case Resposta::Descarta: return "Não, then Sim";
    case Resposta::Fica: return "Não, then Não";
    }
    return "";
}

// Shows the window with one origin listed (a list with something to save).
void Mostra(Janela& j) {
    const QString origem = Em(j.dados.path(), QStringLiteral("origem.txt"));
    Cria(origem);
    j.dialogos.answerOpenFiles({origem});
    j.w->BtAdicionarClick();
    j.w->show();
    QApplication::processEvents();
    j.dialogos.clear();
}

QStringList Textos(const saidasdigitadas::PainelAchado& a) {
    QStringList t;
    for (QWidget* c : a.caixas)
        if (auto* e = qobject_cast<QLineEdit*>(c)) t << e->text();
    return t;
}

TEST(GatherTypedPanels, EveryWayOutOfEveryTypedPanelAsksAndEachAnswerDoesWhatItSays) {
    int paineis = 0;
    {
        Janela j;
        for (const saidasdigitadas::PainelAchado& a : saidasdigitadas::Paineis(*j.w)) {
            ++paineis;
            EXPECT_TRUE(PainelDigitado::De(a.painel))
                << a.painel->objectName().toStdString() << ": a panel whose typing is dropped unasked";
        }
    }
    ASSERT_GE(paineis, 1);

    // Nothing typed: the window closes unasked.
    {
        Janela j;
        Mostra(j);
        j.w->close();
        EXPECT_FALSE(j.w->isVisible());
        EXPECT_TRUE(j.dialogos.questions().isEmpty()) << j.dialogos.questions().join(" | ").toStdString();
    }

    for (Saida s : {Saida::Sair, Saida::Esc, Saida::Fecha}) {
        for (Resposta r : {Resposta::SalvaNoArquivo, Resposta::SalvaCancelado, Resposta::Descarta, Resposta::Fica}) {
            SCOPED_TRACE(std::string(Nome(s)) + ", " + Nome(r));
            Janela j;
            Mostra(j);
            const QList<saidasdigitadas::PainelAchado> achados = saidasdigitadas::Paineis(*j.w);
            ASSERT_FALSE(achados.isEmpty());
            for (const saidasdigitadas::PainelAchado& a : achados) {
                SCOPED_TRACE(a.painel->objectName().toStdString());
                PainelDigitado* guarda = PainelDigitado::De(a.painel);
                ASSERT_TRUE(guarda);
                for (QWidget* c : a.caixas) QTest::keyClicks(c, QStringLiteral("DIGITADO"));
                ASSERT_TRUE(guarda->TemDigitacao());
                const QStringList digitado = Textos(a);
                const QString arquivo = Em(j.dados.path(), QStringLiteral("lista.txt"));
                j.dialogos.clear();
                switch (r) {
                case Resposta::SalvaNoArquivo: j.dialogos.answerYes().answerSaveFile(arquivo); break;
                case Resposta::SalvaCancelado: j.dialogos.answerYes().answerSaveFile(QString()); break;
                case Resposta::Descarta: j.dialogos.answerNo().answerYes(); break;
                case Resposta::Fica: j.dialogos.answerNo().answerNo(); break;
                }
                switch (s) {
                case Saida::Sair: j.w->BtSair->click(); break;
                case Saida::Esc: QTest::keyClick(j.w->Edit1, Qt::Key_Escape); break;
                case Saida::Fecha: j.w->close(); break;
                }
                const QStringList perguntas = j.dialogos.questions();
                ASSERT_FALSE(perguntas.isEmpty()) << "left without a question";
                EXPECT_EQ(perguntas.first(), kSalva);
                const bool sai = r == Resposta::SalvaNoArquivo || r == Resposta::Descarta;
                EXPECT_EQ(!j.w->isVisible(), sai);
                if (r == Resposta::Descarta || r == Resposta::Fica)
                    EXPECT_EQ(perguntas, QStringList({kSalva, kSemSalvar}));
                else EXPECT_EQ(perguntas, QStringList({kSalva}));
                // Only the save writes the list file, with what was typed.
                EXPECT_EQ(QFile::exists(arquivo), r == Resposta::SalvaNoArquivo);
                if (r == Resposta::SalvaNoArquivo) {
                    sorvanela::ConteudoLista lido;
                    ASSERT_TRUE(sorvanela::LeLista(arquivo, lido));
                    EXPECT_EQ(lido.Edit1, j.w->Edit1->text());
                    EXPECT_TRUE(lido.Edit1.contains(QStringLiteral("DIGITADO")));
                    EXPECT_FALSE(guarda->TemDigitacao());
                }
                // Typing kept stays on show as it was typed.
                if (!sai) {
                    EXPECT_TRUE(guarda->TemDigitacao());
                    EXPECT_EQ(Textos(a), digitado);
                }
                guarda->Preenchido();
                j.w->close();
            }
        }
    }
}

}  // namespace
