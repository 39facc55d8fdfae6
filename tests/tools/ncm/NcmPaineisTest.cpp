// The NCM tool's windows, each as its main window's buttons make it, searched
// for panels that keep typing and are not on the question; and the
// anticipation window's grids, whose typed row is written by every way out.

#include "NcmFixture.h"
#include "SaidasComDigitacao.h"

#include "common/JanelaSobDemanda.h"
#include "fb/Table.h"
#include "tools/ncm/Ajustadbemp.h"
#include "tools/ncm/Calculaantec.h"
#include "tools/ncm/Consultas.h"
#include "tools/ncm/Consultasdiversas.h"
#include "tools/ncm/Dmodtabelas.h"
#include "tools/ncm/Editatabelasncm.h"
#include "tools/ncm/GradeEditavel.h"
#include "tools/ncm/Inicialzelmonte.h"
#include "tools/ncm/Menszelmonte.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using ncmteste::NcmFixture;

class NcmPaineis : public NcmFixture {};

// Panels that keep typing off the question, each with why nothing typed
// there can be lost.
const QMap<QString, QString>& Permitidos() {
    static const QMap<QString, QString> lista{
        {QStringLiteral("FrCalculaAntec:DBNavigator1Gravar"),
         QStringLiteral("the batches grid: a row typed is written when the row is left and by every way out of the "
                        "window (its close writes the pending rows); Cancelar drops it by choice")},
        {QStringLiteral("FrCalculaAntec:DBNavigator2Gravar"), QStringLiteral("the notes grid: as the batches grid")},
        {QStringLiteral("FrCalculaAntec:DBNavigator3Gravar"), QStringLiteral("the partial items grid: as the batches grid")},
        {QStringLiteral("FrCalculaAntec:DBNavigator4Gravar"), QStringLiteral("the total items grid: as the batches grid")},
        {QStringLiteral("FrCalculaAntec:DBNavigator5Gravar"), QStringLiteral("the states register grid: as the batches grid")},
        {QStringLiteral("FrCalculaAntec:DBNavigator6Gravar"), QStringLiteral("the products register grid: as the batches grid")},
    };
    return lista;
}

TEST_F(NcmPaineis, NoWindowOfTheToolKeepsTypingOffTheQuestion) {
    auto inicial = std::make_unique<zelmonte::TFrInicialZelmonte>();
    zelmonte::FrInicialZelmonte = inicial.get();
    auto modulo = NovoModulo();
    auto tabelas = std::make_unique<zelmonte::Tdmtabelas>(*modulo);
    zelmonte::dmtabelas = tabelas.get();
    auto mensagens = std::make_unique<zelmonte::TFrMensZelmonte>();
    zelmonte::FrMensZelmonte = mensagens.get();
    // The windows the main window's buttons make on their first use.
    QList<QWidget*> janelas{inicial.get(), mensagens.get(), &JanelaSobDemanda(zelmonte::FrCalculaAntec),
                            &JanelaSobDemanda(zelmonte::FrEditaTabelasNcm), &JanelaSobDemanda(zelmonte::FrConsultas),
                            &JanelaSobDemanda(zelmonte::FrConsultasDiversas)};
    QStringList fora, vistos;
    for (QWidget* j : janelas) fora << saidasdigitadas::ForaDaPergunta(*j, Permitidos(), &vistos);
    EXPECT_TRUE(fora.isEmpty()) << fora.join(QLatin1Char('\n')).toStdString();
    // An entry whose panel is gone or put on the question leaves the list.
    for (auto it = Permitidos().cbegin(); it != Permitidos().cend(); ++it)
        EXPECT_TRUE(vistos.contains(it.key())) << it.key().toStdString() << " is no longer found: take it off the list";
    for (QWidget* j : janelas)
        if (j != inicial.get() && j != mensagens.get()) delete j;
    zelmonte::FrMensZelmonte = nullptr;
    zelmonte::dmtabelas = nullptr;
    zelmonte::FrInicialZelmonte = nullptr;
}

// A batch typed in the grid and not yet written: "&Retornar" and Esc keep
// the window and the row as typed (they wait for the row to be written or
// cancelled); the close box and a reject end the window's run, and the run
// writes the row before its tables close.
TEST_F(NcmPaineis, ARowTypedInTheAnticipationGridsIsWrittenByEveryWayOutOfTheWindow) {
    auto m = NovoModulo();
    m->AbreBancoDeDados();
    auto t = std::make_unique<zelmonte::Tdmtabelas>(*m);
    zelmonte::dmtabelas = t.get();
    auto janela = std::make_unique<zelmonte::TFrCalculaAntec>();
    zelmonte::FrCalculaAntec = janela.get();
    janela->show();
    const struct {
        const char* saida;
        std::function<void()> sai;
        bool fecha;
    } casos[] = {
        {"&Retornar", [&] { janela->BitBtn1->click(); }, false},
        {"Esc", [&] { QTest::keyClick(janela.get(), Qt::Key_Escape); }, false},
        {"the close box", [&] { janela->close(); }, true},
        {"reject", [&] { janela->reject(); }, true},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.saida);
        const QString descricao = QStringLiteral("LOTE %1").arg(++n);
        janela->MostraModal = [&] {
            janela->show();
            janela->DBNavigator1->findChild<QPushButton*>("DBNavigator1Incluir")->click();
            EXPECT_EQ(t->TbLotes.State(), fb::DataSetState::Insert);
            EXPECT_TRUE(janela->DBGrid1->Digita(t->TbLotes.RecNo() - 1, QStringLiteral("DESCRICAO"), descricao));
            c.sai();
            EXPECT_EQ(janela->isVisible(), !c.fecha);
            if (!c.fecha) {
                EXPECT_EQ(t->TbLotes.State(), fb::DataSetState::Insert) << "the typed row was dropped";
                EXPECT_EQ(t->TbLotes.FieldByName(QStringLiteral("DESCRICAO")).AsString(), descricao);
                janela->close();
            }
            return 0;
        };
        janela->Execute();
        EXPECT_FALSE(t->TbLotes.Active());
        auto db = ConexaoDireta();
        EXPECT_TRUE(Linhas(*db, "SELECT DESCRICAO FROM CADLOTES_01LOTES").contains(descricao))
            << Linhas(*db, "SELECT DESCRICAO FROM CADLOTES_01LOTES").join(' ').toStdString();
    }
    zelmonte::FrCalculaAntec = nullptr;
    zelmonte::dmtabelas = nullptr;
}

}  // namespace
