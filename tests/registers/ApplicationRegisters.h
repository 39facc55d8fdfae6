#pragma once

// The register window on a temporary application database, with the
// pickers of the application query window and the audit selection window
// it opens, each shown through a script the test gives.

#include "RegisterFixture.h"

#include "queries/TFrConsultaApl.h"
#include "audit/TFrSelServico.h"
#include "common/CadastroPagina.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QGroupBox>
#include <QLabel>

#include <QDialog>

#include <functional>
#include <memory>

class ApplicationRegisters : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        w = std::make_unique<TFrCadastrosApl>();
    }
    void TearDown() override {
        w.reset();
        delete FrConsultaApl;
        FrConsultaApl = nullptr;
        delete FrSelServico;
        FrSelServico = nullptr;
        RegisterTest::TearDown();
    }
    // The values of a column of every row a grid shows, in order; the grid
    // goes back to its row.
    static QStringList Lista(ui::DBGrid* g, const char* coluna) {
        QStringList r;
        fb::Query* q = g->DataSet();
        if (!q || !q->Active()) return r;
        const int linha = q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString();
        if (linha > 0 && !q->IsEmpty()) q->setRecNo(linha);
        return r;
    }
    // Moves a grid to the first row whose column holds the value.
    static void VaiPara(ui::DBGrid* g, const char* coluna, const QString& valor) {
        fb::Query* q = g->DataSet();
        ASSERT_TRUE(q && q->Active());
        for (q->First(); !q->Eof(); q->Next())
            if (std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString() == valor) return;
        FAIL() << "linha " << valor.toStdString() << " ausente";
    }
    // The application query window, shown through the script.
    TFrConsultaApl& Consulta(const std::function<void(TFrConsultaApl&)>& roteiro) {
        TFrConsultaApl& j = FrConsultaAplJanela();
        j.MostraModal = [&j, roteiro] {
            roteiro(j);
            return j.result();
        };
        return j;
    }
    // A statement that fails every insert into the table whose column holds
    // the value.
    void FalhaAoInserir(const QString& tabela, const QString& condicao) {
        Sql(QStringLiteral("CREATE EXCEPTION E_FALHA_TESTE 'falha forçada pelo teste'"));
        Sql(QStringLiteral("CREATE TRIGGER T_FALHA_TESTE FOR ") + tabela +
            QStringLiteral(" BEFORE INSERT AS BEGIN IF (") + condicao +
            QStringLiteral(") THEN EXCEPTION E_FALHA_TESTE; END"));
    }

    std::unique_ptr<TFrCadastrosApl> w;
};
