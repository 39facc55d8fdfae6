/*
 * Sets up the databases, the window and the sample rows that the audit window tests share. SetUp
 * builds on the workbench, creates the window and puts it in the global FrConsultas; TearDown
 * undoes this in reverse. A test first writes its rows, then stores a script with Mostrando, and
 * then calls one of the window's entries, which runs the script in place of a modal showing.
 * Inside the script the grid helpers turn columns and fields into string lists to compare. The
 * flag mostrou tells the test afterwards whether the script ran.
 */
#pragma once

// The audit query window on the workbench's databases (see BancadaTeste.h):
// a small register of CFOPs, products with their groups, MVAs, two entry
// notes with four items, two service orders and three imported tables, and
// the window with a showing the test scripts.
//
//   products: 1 ARROZ (sub-subgroup 111 TIPO ARROZ), 2 FEIJAO (110 FEIJOES),
//             3 CAFE (112 CAFES)
//   items:    1 note 10, FEIJAO,  3 x 4,5   = 13,5
//             2 note 10, ARROZ,  10 x 2,25  = 22,5, MVA code 40
//             3 note 11, CAFE,    1 x 2     = 2
//             4 note 11, ARROZ,   2 x 2,5   = 5
//   grouped by product: ARROZ 12 units, 27,5, two items; FEIJAO 3, 13,5;
//   CAFE 1, 2.

#include "BancadaTeste.h"

#include "audit/TFrConsultas.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <memory>

namespace consultasteste {

// Owns one window per test, on top of the workbench's databases. Derived fixtures that override
// SetUp or TearDown must call these, SetUp first and TearDown last.
class ConsultasAuditoria : public bancadateste::Bancada {
protected:
    void SetUp() override {
        bancadateste::Bancada::SetUp();
        // A fatal failure in the base SetUp returns only from that method, so it is checked before
        // a window is built on databases that may not be there. TearDown still runs, with janela
        // empty.
        if (HasFatalFailure()) return;
        janela = std::make_unique<TFrConsultas>();
        anterior = FrConsultas;
        FrConsultas = janela.get();
    }
    void TearDown() override {
        // The global is put back before the window is destroyed, so it never points to a dead
        // window. The window goes before the workbench whose databases it uses.
        FrConsultas = anterior;
        janela.reset();
        bancadateste::Bancada::TearDown();
    }

    void Cfops() {
        // Clears the table so that the five rows below are its whole content.
        Sql(QStringLiteral("DELETE FROM AUD_14_CAD_CFOP"));
        // The doubled quote is SQL's escape: the stored text is REMESSA D'AGUA, a description that
        // itself holds a quote.
        const char* linhas[] = {
            "1102, 'E', 'COMPRA PARA COMERCIALIZACAO', 'ENTRADA'",
            "5102, 'S', 'Venda de produto adquirido', 'SAIDA'",
            "5405, 'S', 'VENDA DE MERCADORIA COM ST', 'SAIDA ST'",
            "6102, 'S', 'REMESSA D''AGUA', 'OUTRA UF'",
            // Three digits: first by number, last as text.
            "999, 'SS', 'TRES DIGITOS', ''",
        };
        for (const char* l : linhas)
            Sql(QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO, EXPLICACAO) VALUES (%1)")
                    .arg(QString::fromUtf8(l)));
    }
    // Goes from group to subgroup to sub-subgroup to product, so that each code exists before a
    // row refers to it. COD_SUBGRUPO of a product holds the code of a sub-subgroup, such as 111,
    // not of subgroup 11.
    void Produtos() {
        Sql(QStringLiteral("INSERT INTO AUD_110PROD_GR (CODIGO, DESCRICAO) VALUES (1, 'ALIMENTOS')"));
        Sql(QStringLiteral("INSERT INTO AUD_111PROD_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (11, 1, 'GRAOS')"));
        Sql(QStringLiteral("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (110, 11, 'FEIJOES')"));
        Sql(QStringLiteral("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (111, 11, 'TIPO ARROZ')"));
        Sql(QStringLiteral("INSERT INTO AUD_112PROD_SUBSUBGR (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (112, 11, 'CAFES')"));
        Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO) VALUES (1, 'ARROZ', 'KG', 111)"));
        Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO) VALUES (2, 'FEIJAO', 'SC', 110)"));
        Sql(QStringLiteral("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, COD_SUBGRUPO) VALUES (3, 'CAFE', 'PC', 112)"));
    }
    // Empties the five levels from the deepest up and fills them from the top down, so no row is
    // ever without its parent.
    void Mvas() {
        for (const char* t : {"AUD_103MVA_SUBITENS", "AUD_103MVA_ITENS", "AUD_102MVA_SUBGR", "AUD_101MVA_GR",
                              "AUD_100MVA_VIGENCIA"})
            Sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        Sql(QStringLiteral("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
                           "VALUES (1, 1, '2010-01-01', '2010-12-31', 'VIGENCIA 2010')"));
        Sql(QStringLiteral("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (10, 1, 'ALIMENTOS')"));
        Sql(QStringLiteral("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (20, 10, 'CEREAIS')"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (30, 20, 'ARROZ E FEIJAO')"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (40, 30, 'ARROZ TIPO 1', 35.5)"));
        // Code and rate are easily confused here: subitem 41 has a rate of 40, while an item whose
        // COD_MVA is 40 points to the subitem above, with a rate of 35.5.
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (41, 30, 'FEIJAO CARIOCA', 40)"));
    }
    // Brings products and MVAs with it, so a test must not also call Produtos, which deletes
    // nothing and would insert the same codes twice.
    void Itens() {
        Produtos();
        Mvas();
        Sql(QStringLiteral("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF) "
                           "VALUES (7, 77, 'FORNECEDOR SP', 7000, 'SP')"));
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, MODELO, SERIE, "
                           "DATAENT_CONFIRM) VALUES (10, 101, 7, 5010, '55', '1', '2010-03-12')"));
        Sql(QStringLiteral("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, MODELO, SERIE, "
                           "DATAENT_CONFIRM) VALUES (11, 101, 7, 5011, '55', '1', '2010-04-02')"));
        const char* itens[] = {
            "1, 10, 2, 3, 4.5, 13.5, 0, 'F-1', 'FEIJAO CARIOCA 1KG', 'SC'",
            "2, 10, 1, 10, 2.25, 22.5, 40, 'F-2', 'ARROZ AGULHINHA', 'KG'",
            "3, 11, 3, 1, 2, 2, 0, 'F-3', 'CAFE 500G', 'PC'",
            "4, 11, 1, 2, 2.5, 5, 0, 'F-2', 'ARROZ AGULHINHA', 'KG'",
        };
        // The items share the date 2010-03-12, also those of note 11, which is dated 2010-04-02; a
        // query by item date and one by note date therefore differ for items 3 and 4.
        for (const char* i : itens)
            Sql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, QUANTIDADE, "
                               "VALORUNITPROD, VALORPRODUTO, COD_MVA, COD_NO_FORNEC, DESCRICAO_FORN, UNID_FORN, "
                               "EMIT_CNPJ_CPF, COD_PROD_TRIB, DATAENT_CONFIRM) VALUES (%1, 7000, 0, '2010-03-12')")
                    .arg(QString::fromUtf8(i)));
    }
    // Order 500 has a period, a taxpayer and a suggested script; order 600 leaves the period and
    // both numbered fields null.
    void OrdensServico() {
        Sql(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CAMPO1, CAMPO2, "
                           "CODIGOIMP) VALUES (500, '2010-02-01', '2009-01-01', '2009-12-31', 4, 5, 1)"));
        // An order without taxpayers.
        Sql(QStringLiteral("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, CODIGOIMP) VALUES (600, '2010-03-01', 1)"));
        Sql(QStringLiteral("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (500, 290000001, 1)"));
        Sql(QStringLiteral("INSERT INTO OS_CONTRIB_OS_ROT_SUGERIDO (CODIGOIMP, OS, INSCRICAO, COD_ROTEIRO) "
                           "VALUES (1, 500, 290000001, 77)"));
    }
    void TabelasImportadas() {
        for (const char* t : {"ZXA", "ZUX1", "OS"})
            Sql(QStringLiteral("CREATE TABLE %1 (ID INTEGER, NOME VARCHAR(10))").arg(QLatin1String(t)));
        // Stored out of name order.
        Sql(QStringLiteral("INSERT INTO ZXA (ID, NOME) VALUES (2, 'ALFA')"));
        // The names go in as ALFA, BETA, GAMA with the IDs 2, 1, 3, so an order by ID can be told
        // from the stored one. ZUX1 and OS stay empty.
        Sql(QStringLiteral("INSERT INTO ZXA (ID, NOME) VALUES (1, 'BETA')"));
        Sql(QStringLiteral("INSERT INTO ZXA (ID, NOME) VALUES (3, 'GAMA')"));
    }

    // The entry runs with a showing that does acao and returns the window's
    // result.
    void Mostrando(std::function<void()> acao) {
        // The script is copied into the window and stays there until replaced, so a second entry
        // runs it again. Whatever it captured by reference must still exist then. The flag is set
        // first, so it holds even if an ASSERT leaves the script early.
        janela->MostraModal = [this, acao] {
            mostrou = true;
            acao();
            return janela->result();
        };
    }
    // Reads the field from every row in the dataset's current order. A detached grid gives an
    // empty list, just as an empty dataset does.
    static QStringList Coluna(ui::DBGrid* g, const char* campo) {
        QStringList r;
        if (!g->dataSource()) return r;
        fb::Query& q = *g->DataSet();
        // The walk moves the record that the grid and any bound control show, so the position is
        // kept and restored; on a dataset without a current record there is none to restore.
        const int volta = q.RecNo();
        for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(QLatin1String(campo)).AsString();
        if (volta > 0) q.setRecNo(volta);
        return r;
    }
    static QStringList Campos(ui::DBGrid* g) {
        // Follows the grid's columns as they stand, not the fields of the query, so it also checks
        // which columns are shown and in what order.
        QStringList r;
        for (int i = 0; i < g->ColumnCount(); ++i) r << g->Column(i).FieldName();
        return r;
    }
    // Gives -1 when no column shows the field.
    static int Posicao(ui::DBGrid* g, const char* campo) { return Campos(g).indexOf(QLatin1String(campo)); }
    static void Vai(ui::DBGrid* g, const char* campo, const QString& valor) {
        ASSERT_TRUE(g->DataSet()->Locate(QLatin1String(campo), valor)) << campo << " " << valor.toStdString();
    }
    static QStringList Itens(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    QWidget* Pagina() const { return janela->PageControl1->ActivePage(); }
    // A picture of the window as it stands, for a person to look at; true
    // when it was written.
    bool Retrato(const char* nome) {
        // The window is shown and its events processed so that layout and painting are done before
        // the picture is taken. It is hidden again even when saving fails.
        janela->resize(1280, 800);
        janela->show();
        QApplication::processEvents();
        const bool ok = janela->grab().save(testsupport::pagesForReview() + QLatin1Char('/') + QLatin1String(nome) +
                                            QStringLiteral(".png"));
        janela->hide();
        return ok;
    }
    int Ocupados() { return dm.pool().Ocupados(); }

    std::unique_ptr<TFrConsultas> janela;
    // Not owned: just the value of the global to put back.
    TFrConsultas* anterior = nullptr;
    // Set by the script and never cleared here; a test that checks several showings resets it
    // before each.
    bool mostrou = false;
};

}  // namespace consultasteste
