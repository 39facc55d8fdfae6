// The control window's typed panels (a month's quantity on the totals page,
// the month and year the taken keys move to), found from the window's
// widgets and opened as the user opens them, then left by every way out
// (the page's "&Retornar", Esc, the close box, the main window's close)
// under every answer: asked first whether to save the typing, then whether
// to leave without it, each answer doing what it says.

#include "MiradutoFixture.h"
#include "SaidasComDigitacao.h"

#include "common/CadastroPagina.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/PaginasSefazMiraduto.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

using namespace miradutoteste;
using saidasdigitadas::Aperto;
using saidasdigitadas::kSalva;
using saidasdigitadas::kSemSalvar;
using saidasdigitadas::PainelAchado;
using saidasdigitadas::Saida;

namespace {

const QString C = QStringLiteral("11222333000181");
const QString K1 = QStringLiteral("29190311222333000281550020000000000000000001");

enum class Resposta { SalvaValido, SalvaRecusado, Descarta, Fica };

const char* NomeResposta(Resposta r) {
    switch (r) {
    case Resposta::SalvaValido: return "Sim, the typing valid: written";
    case Resposta::SalvaRecusado: return "Sim, the typing refused by the save";
    case Resposta::Descarta: return "Não, then Sim: dropped";
    case Resposta::Fica: return "Não, then Não: stays";
    }
    return "";
}

struct Controle {
    Controle() {
        miradutoteste::AbreControle(p, m, C);
        p.w->setAttribute(Qt::WA_QuitOnClose, false);
        w = std::make_unique<miraduto::TFrMiraduto>();
        p.db->EnviaComandoDb(
            QStringLiteral("INSERT INTO A1_CHAVESXML_1 (CHAVE, CNPJ, ANO, MES) VALUES ('%1', %2, 2019, 3)").arg(K1, C));
        p.dialogos.clear();
    }
    ~Controle() {
        p.dialogos.clear();
        for (int i = 0; i < 8; ++i) p.dialogos.answerNo().answerYes();
        w->close();
        w.reset();
        miraduto::dmarquivos = nullptr;
        miraduto::ServicoAtual.Limpa();
    }
    QString Valor(const QString& sql) {
        const QStringList l = Linhas(p.Banco(), sql);
        return l.value(0);
    }
    // Shows both windows (the main window's close let go of the control
    // database: it is taken up again, as a new start would).
    void Mostra() {
        if (!p.db->db.Connected()) p.db->AbreBancoDeDados();
        if (!p.w->isVisible()) p.w->show();
        if (!w->isVisible()) w->show();
        QApplication::processEvents();
    }

    Programa p;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    std::unique_ptr<miraduto::TFrMiraduto> w;
};

// How one panel is opened, typed in and read back.
struct Painel {
    const char* nome;
    QPushButton* salva;
    // Its page's way back (null: its page has none but its cancel).
    QPushButton* retorna;
    // Opens it as the user does, from the first page.
    std::function<void()> abre;
    // Types in its boxes: what the save takes, or what it refuses.
    std::function<void(bool valido)> digita;
    // What its save writes, read from the database, and what a save of
    // the valid typing leaves there.
    std::function<QString()> gravado;
    std::function<QString()> esperado;
};

QStringList Textos(const PainelAchado& a) {
    QStringList t;
    for (QWidget* c : a.caixas)
        if (auto* e = qobject_cast<QLineEdit*>(c)) t << e->text();
    return t;
}

TEST(MiradutoTypedPanels, EveryWayOutOfEveryTypedPanelAsksAndEachAnswerDoesWhatItSays) {
    Controle t;
    miraduto::TFrMiraduto& w = *t.w;
    miraduto::PaginaTotaisSefaz& totais = *w.Totais;
    miraduto::PaginaChavesPegas& pegas = *w.ChavesPegas;
    int quantidade = 100;
    const Painel paineis[] = {
        {"the month's quantity", totais.BitBtn18, totais.BitBtn16,
         [&] {
             w.MostraPaginaInicial();
             w.BitBtn17->click();
             // March's row, by its double click.
             fb::Query* q = totais.DBGrid10->DataSet();
             ASSERT_TRUE(q);
             for (q->First(); !q->Eof() && std::as_const(*q).FieldByName("MES").AsInteger() != 3; q->Next()) {
             }
             ASSERT_FALSE(q->Eof());
             emit totais.DBGrid10->doubleClicked(QModelIndex());
         },
         [&](bool valido) {
             totais.Edit10->selectAll();
             QTest::keyClicks(totais.Edit10, valido ? QString::number(++quantidade) : QStringLiteral("5x"));
         },
         [&] {
             return t.Valor(QStringLiteral("SELECT QUANTIDADE FROM A4_TOT_CHAVES_SEFAZ WHERE CNPJ = %1 AND ANO = 2019 "
                                           "AND MES = 3").arg(C));
         },
         [&] { return QString::number(quantidade); }},
        {"the taken keys' new month", pegas.BitBtn26, nullptr,
         [&] {
             // The key back in March, its month chosen, the key selected,
             // then "Altera mes/ano".
             t.p.db->EnviaComandoDb(QStringLiteral("UPDATE A1_CHAVESXML_1 SET ANO = 2019, MES = 3 WHERE CHAVE = '%1'").arg(K1));
             w.MostraPaginaInicial();
             w.BitBtn3->click();
             fb::Query* q = pegas.DBGrid2->DataSet();
             ASSERT_TRUE(q);
             for (q->First(); !q->Eof() && std::as_const(*q).FieldByName("MES").AsInteger() != 3; q->Next()) {
             }
             ASSERT_FALSE(q->Eof());
             emit pegas.DBGrid2->doubleClicked(QModelIndex());
             ASSERT_EQ(pegas.PageControlTab3->ActivePageIndex(), 1);
             pegas.DBGrid6->DataSet()->First();
             pegas.DBGrid6->ClearSelectedRows();
             pegas.DBGrid6->setCurrentRowSelected(true);
             pegas.Button4->click();
             ASSERT_EQ(pegas.PageControlTab3->ActivePageIndex(), 2);
         },
         [&](bool valido) {
             QTest::keyClicks(pegas.Edit4, valido ? QStringLiteral("6") : QStringLiteral("13"));
             QTest::keyClicks(pegas.Edit9, QStringLiteral("2019"));
         },
         [&] { return t.Valor(QStringLiteral("SELECT ANO, MES FROM A1_CHAVESXML_1 WHERE CHAVE = '%1'").arg(K1)); },
         [] { return QStringLiteral("2019 | 6"); }},
    };

    // Both are found from the window's widgets, each on the question.
    const QList<PainelAchado> achados = saidasdigitadas::Paineis(w);
    for (const Painel& p : paineis) {
        SCOPED_TRACE(p.nome);
        const auto a = std::find_if(achados.cbegin(), achados.cend(), [&p](const PainelAchado& x) { return x.salva == p.salva; });
        ASSERT_NE(a, achados.cend()) << "not found from the window";
        registros::PainelDigitado* guarda = registros::PainelDigitado::De(a->painel);
        ASSERT_TRUE(guarda) << "a panel whose typing is dropped unasked";
        QAbstractButton* retorna = saidasdigitadas::RetornoDoPainel(*a, w);
        EXPECT_EQ(retorna, p.retorna);

        const auto abre = [&] {
            t.Mostra();
            guarda->Desiste();
            t.p.dialogos.clear();
            p.abre();
            QApplication::processEvents();
        };

        // Opened and left as it was: the window closes unasked.
        abre();
        ASSERT_TRUE(a->painel->isVisible());
        w.close();
        EXPECT_FALSE(w.isVisible()) << "a panel with nothing typed keeps its window";
        EXPECT_TRUE(t.p.dialogos.questions().isEmpty()) << t.p.dialogos.questions().join(" | ").toStdString();

        for (Saida s : {Saida::Retorna, Saida::Esc, Saida::FechaJanela, Saida::FechaPrincipal}) {
            if (s == Saida::Retorna && !retorna) continue;
            for (Resposta r : {Resposta::SalvaValido, Resposta::SalvaRecusado, Resposta::Descarta, Resposta::Fica})
            for (Aperto aperto : {Aperto::Mouse, Aperto::Espaco, Aperto::Letra, Aperto::Enter}) {
                if (s != Saida::Retorna && aperto != Aperto::Mouse) continue;
                if (s == Saida::Retorna && !saidasdigitadas::PodeApertar(retorna, aperto)) continue;
                SCOPED_TRACE(std::string(saidasdigitadas::NomeSaida(s)) + ", " + NomeResposta(r) +
                             (s == Saida::Retorna ? std::string(", ") + saidasdigitadas::NomeAperto(aperto) : std::string()));
                abre();
                ASSERT_TRUE(a->painel->isVisible());
                const QString antes = p.gravado();
                p.digita(r != Resposta::SalvaRecusado);
                ASSERT_TRUE(guarda->TemDigitacao());
                const QStringList digitado = Textos(*a);
                t.p.dialogos.clear();
                if (r == Resposta::SalvaValido || r == Resposta::SalvaRecusado) t.p.dialogos.answerYes();
                else t.p.dialogos.answerNo().answerQuestion(r == Resposta::Descarta);

                const bool saiu = saidasdigitadas::SaiDoPainel(s, aperto, w, t.p.w.get(), retorna, *a);
                const QStringList perguntas = t.p.dialogos.questions();
                ASSERT_FALSE(perguntas.isEmpty()) << "left without a question";
                EXPECT_EQ(perguntas.first(), kSalva);
                switch (r) {
                case Resposta::SalvaValido:
                    EXPECT_EQ(perguntas.size(), 1);
                    EXPECT_TRUE(Erros(t.p.dialogos).isEmpty()) << Erros(t.p.dialogos).join(" | ").toStdString();
                    EXPECT_TRUE(saiu) << "left only once written, and it was";
                    EXPECT_EQ(p.gravado(), p.esperado());
                    EXPECT_FALSE(guarda->TemDigitacao());
                    break;
                case Resposta::SalvaRecusado:
                    EXPECT_EQ(perguntas.size(), 1);
                    EXPECT_FALSE(t.p.dialogos.messages().isEmpty()) << "a save refused without a word";
                    EXPECT_FALSE(saiu);
                    EXPECT_EQ(p.gravado(), antes);
                    break;
                case Resposta::Descarta:
                case Resposta::Fica:
                    EXPECT_EQ(perguntas, QStringList({kSalva, kSemSalvar}));
                    EXPECT_EQ(t.p.dialogos.pendingAnswers(), 0);
                    EXPECT_EQ(saiu, r == Resposta::Descarta);
                    EXPECT_EQ(guarda->TemDigitacao(), r == Resposta::Fica);
                    EXPECT_EQ(p.gravado(), antes);
                    break;
                }
                // Typing kept stays on show, where it was typed.
                if (!saiu) {
                    EXPECT_TRUE(guarda->TemDigitacao());
                    EXPECT_EQ(Textos(*a), digitado);
                    EXPECT_TRUE(a->painel->isVisible());
                    EXPECT_TRUE(w.isVisible());
                    EXPECT_TRUE(t.p.w->isVisible());
                }
            }
        }
        guarda->Desiste();
        w.close();
    }
}

}  // namespace
