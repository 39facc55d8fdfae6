#pragma once

// The fixture of the second query window's tests: an audit database with
// the anticipation procedures and the notes of one small audit (senders,
// entry notes and items of two establishments), the exercises 2023 and 2024
// of establishment 1 in the application database, the query module bound as
// the program's own, and the window with a showing that the test scripts.
//
// Per-note figures worked out by hand (establishment 1):
//   total anticipation (items with MVA)
//     note 200: item 1: 1000 + 10 % = 1100; x 17 % = 187.00; credit 70;
//               due 117.00; item 2: 200 + 50 % = 300; x 12 % = 36.00,
//               half of it to collect: 18.00
//     note 201: item 3: 100 + 20 % = 120; x 17 % = 20.40
//     note 203 (2023): item 5: 10 + 10 % = 11; x 10 % = 1.10
//   partial anticipation (items without MVA)
//     note 200: item 6: 5000 x 17 % = 850.00, quantity 5;
//               item 9: 100 at 12 %, credit rate 7, half to collect,
//               quantity 2: difference of rates 5.00 (2.50 to collect),
//               debit against credit 12.00 (6.00 to collect)
//     note 203 (2023): item 10: 200 x 10 % = 20.00

#include "ItensEntradaTeste.h"

#include "calc/anticipation/TFrConsultas2.h"
#include "db/audit/RegistroObjetosAud.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QDialog>

#include <functional>
#include <memory>

class Consultas2 : public ItensEntrada {
protected:
    void SetUp() override {
        ItensEntrada::SetUp();
        dmAnterior = dmarquivos;
        dmarquivos = &dm;
        servico.Estab.CODIGO = QStringLiteral("1");
        Sql(apl, QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL, DESCRICAO) "
                                "VALUES (1, 1, '01/01/2023', '12/31/2023', 'EX 2023')"));
        Sql(apl, QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL, DESCRICAO) "
                                "VALUES (2, 1, '01/01/2024', '12/31/2024', 'EX 2024')"));
        janela = std::make_unique<TFrConsultas2>();
    }
    void TearDown() override {
        janela.reset();
        dmarquivos = dmAnterior;
        ItensEntrada::TearDown();
    }
    // The notes and items of the per-note figures above.
    void NotasAntecipacao() {
        PreencheDadosAntecTotal();
        Sql(CmdSqlAntecTotal.TextoComando());
        PreencheDadosAntecParcial();
        Sql(CmdSqlAntecParcial.TextoComando());
        Remetente(10, "SP");
        Nota(200, 1, 10, QStringLiteral("DATAEMISSAO, DATAENT_CONFIRM"), QStringLiteral("'2024-03-10', '2024-03-12'"));
        Nota(201, 1, 10, QStringLiteral("DATAEMISSAO, DATAENT_CONFIRM"), QStringLiteral("'2024-03-18', '2024-03-20'"));
        Nota(203, 1, 10, QStringLiteral("DATAEMISSAO, DATAENT_CONFIRM"), QStringLiteral("'2023-05-01', '2023-05-05'"));
        Nota(204, 2, 10, QStringLiteral("DATAENT_CONFIRM"), QStringLiteral("'2024-03-12'"));
        const QString c = QStringLiteral("VALORPRODUTO, QUANTIDADE, MVA, ANT_ALIQ_ITEM, CREDICMS_VLR, ANT_PRED_VLRDEV, "
                                         "DATAENT_CONFIRM, DATABASE_ANTEC");
        Item(1, 200, c, QStringLiteral("1000, 4, 10, 17, 70, NULL, '2024-03-12', '2024-03-10'"));
        Item(2, 200, c, QStringLiteral("200, 1, 50, 12, NULL, 50, '2024-03-12', '2024-03-10'"));
        Item(6, 200, c, QStringLiteral("5000, 5, NULL, 17, NULL, NULL, '2024-03-12', '2024-03-10'"));
        Item(9, 200, c + QStringLiteral(", ALIQCRED_ADMITIDA"),
             QStringLiteral("100, 2, NULL, 12, NULL, 50, '2024-03-12', '2024-03-10', 7"));
        Item(10, 203, c, QStringLiteral("200, 1, NULL, 10, NULL, NULL, '2023-05-05', '2023-05-01'"));
        Item(3, 201, c, QStringLiteral("100, 3, 20, 17, NULL, NULL, '2024-03-20', '2024-03-18'"));
        Item(5, 203, c, QStringLiteral("10, 1, 10, 10, NULL, NULL, '2023-05-05', '2023-05-01'"));
        Item(7, 204, c, QStringLiteral("100, 1, 20, 17, NULL, NULL, '2024-03-12', '2024-03-10'"));
    }
    // The entry runs with a showing that does acao and returns the window's
    // result.
    void Mostrando(std::function<void()> acao) {
        janela->MostraModal = [this, acao] {
            acao();
            return janela->result();
        };
    }
    // The grid's rows as the texts of the fields asked for.
    static QStringList Grade(ui::DBGrid* g, const QStringList& campos) {
        return g->dataSource() ? consultateste::Linhas(g->dataSource(), campos) : QStringList();
    }
    static QStringList Campos(ui::DBGrid* g) {
        QStringList r;
        for (int i = 0; i < g->ColumnCount(); ++i) r << g->Column(i).FieldName();
        return r;
    }
    static void Posiciona(ui::DBGrid* g, const char* campo, const QString& valor) {
        ASSERT_TRUE(g->DataSet()->Locate(QLatin1String(campo), valor)) << campo << " " << valor.toStdString();
    }
    static void DuploClique(ui::DBGrid* g) { emit g->doubleClicked(QModelIndex()); }
    QWidget* Ativa() const { return janela->PageControl1->ActivePage(); }
    static QWidget* Ativa(ui::PageControl* p) { return p->ActivePage(); }
    // The texts of the error boxes and of the plain message boxes.
    QStringList Mensagens(bool erros) const {
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && (s.icon == ui::Dialogs::Icon::Error) == erros)
                r << s.text;
        return r;
    }

    std::unique_ptr<TFrConsultas2> janela;
    Tdmarquivos* dmAnterior = nullptr;
};
