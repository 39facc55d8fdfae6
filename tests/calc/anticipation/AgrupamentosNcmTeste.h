#pragma once

// The fixture of the tests on the groupings of entry items by NCM of the
// second query window. The audit holds two
// establishments, senders of other states and of the home state (QZ),
// items whose confirmed-entry and base-date years differ, a NULL CST and an
// NCM with an apostrophe. Every expected value was worked out by hand from
// the items below.
//
//   item note estab sender NCM       conf.year base year CFOP CST  COD_MVA PASSOU
//     1  100   1    SP    01012100    2024      2024    6102 060    -      -
//     2  100   1    SP    01012100    2024      2024    6102 NULL   -      -
//     3  100   1    SP    01012100    2024      2024    6403 060    -      -
//     4  100   1    SP    2203'00     2024      2024    6102 060    -      -
//     5  101   1    RJ    01012100    2024      2023    6102 060   40      1
//     6  100   1    SP    01012100    2024      2024    6102 060   40      1
//     7  102   1    QZ    01012100    2024      2024    6102 060    -      -
//     8  103   2    SP    01012100    2024      2024    6102 060    -      -
//     9  104   1    RJ    01012100    2023      2024    6102 060   40      1
//    10  100   1    SP    01012100    2024      2024    6102 060    -      2
//    11  100   1    SP    99999999    2024      2024    6102 060    -      -
// The emission date of every item is its base date. The company's register
// covers 0101 and 2203 in 2024 and 0101.21 in 2023; 99999999 is covered by
// nothing.

#include "Consultas2Teste.h"

#include "common/ProtegeJanela.h"
#include "calc/anticipation/TFrConsultas2_AgrupNcmEnt.h"
#include "calc/anticipation/TFrConsultas2_AtribuiMva.h"
#include "calc/anticipation/TFrConsultas2_DefineAntec.h"
#include "calc/anticipation/TFrConsultas2_TesteAgrup.h"
#include "TestSupport.h"
#include "fb/Query.h"
#include "records/TParAgruNcmMva.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

class AgrupamentosNcm : public Consultas2 {
protected:
    void SetUp() override {
        Consultas2::SetUp();
        Remetente(10, "SP");
        Remetente(11, "QZ");
        Remetente(12, "RJ");
        const QString n = QStringLiteral("DATAENTRADA, DATAENT_CONFIRM");
        Nota(100, 1, 10, n, QStringLiteral("'2024-03-08', '2024-03-10'"));
        Nota(101, 1, 12, n, QStringLiteral("'2024-01-02', '2024-01-03'"));
        Nota(102, 1, 11, n, QStringLiteral("'2024-03-08', '2024-03-10'"));
        Nota(103, 2, 10, n, QStringLiteral("'2024-03-08', '2024-03-10'"));
        Nota(104, 1, 12, n, QStringLiteral("'2023-12-29', '2023-12-30'"));
        const QString c = QStringLiteral("NCM, CFOP, CST, DATAENT_CONFIRM, DATABASE_ANTEC, DATAEMI");
        const QString d24 = QStringLiteral("'2024-03-10', '2024-03-08', '2024-03-08'");
        Item(1, 100, c, QStringLiteral("'01012100', '6102', '060', ") + d24);
        Item(2, 100, c, QStringLiteral("'01012100', '6102', NULL, ") + d24);
        Item(3, 100, c, QStringLiteral("'01012100', '6403', '060', ") + d24);
        Item(4, 100, c, QStringLiteral("'2203''00', '6102', '060', ") + d24);
        Item(5, 101, c, QStringLiteral("'01012100', '6102', '060', '2024-01-03', '2023-12-28', '2023-12-28'"));
        Item(6, 100, c, QStringLiteral("'01012100', '6102', '060', ") + d24);
        Item(7, 102, c, QStringLiteral("'01012100', '6102', '060', ") + d24);
        Item(8, 103, c, QStringLiteral("'01012100', '6102', '060', ") + d24);
        Item(9, 104, c, QStringLiteral("'01012100', '6102', '060', '2023-12-30', '2024-01-02', '2024-01-02'"));
        Item(10, 100, c, QStringLiteral("'01012100', '6102', '060', ") + d24);
        Item(11, 100, c, QStringLiteral("'99999999', '6102', '060', ") + d24);
        Decisoes();
        Sql(QStringLiteral("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
                           "VALUES (1, 1, '2024-01-01', '2024-12-31', 'ANEXO 2024')"));
        Sql(QStringLiteral("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
                           "VALUES (2, 2, '2023-01-01', '2023-12-31', 'ANEXO 2023')"));
        Sql(QStringLiteral("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (10, 1, 'ALIMENTOS')"));
        Sql(QStringLiteral("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (11, 2, 'ANTIGOS')"));
        Sql(QStringLiteral("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (20, 10, 'GRAOS')"));
        Sql(QStringLiteral("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (21, 11, 'VELHOS')"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (30, 20, 'CEREAIS')"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (31, 21, 'CAVALOS')"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (40, 30, 'ARROZ', 35)"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (41, 30, 'FEIJAO', 20)"));
        Sql(QStringLiteral("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 30, '0101')"));
        Sql(QStringLiteral("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (2, 30, '2203')"));
        Sql(QStringLiteral("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (3, 31, '0101.21')"));
        p = janela->AtribuiMva;
        t = janela->TesteAgrup;
    }
    // The decisions of the table above.
    void Decisoes() {
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET COD_MVA = NULL, PASSOU = NULL"));
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET COD_MVA = 40, PASSOU = 1 WHERE CODIGO IN (5, 6, 9)"));
        Sql(QStringLiteral("UPDATE AUD_ENT001_ITENS SET PASSOU = 2 WHERE CODIGO = 10"));
    }
    // Each item as "key=COD_MVA|PASSOU".
    QStringList Itens() {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT CODIGO, COD_MVA, PASSOU FROM AUD_ENT001_ITENS ORDER BY CODIGO"));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).AsString() + QLatin1Char('=') + q.Fields(1).AsString() + QLatin1Char('|') +
                     q.Fields(2).AsString();
        return r;
    }
    // The items of the table above with the listed ones changed.
    static QStringList Esperado(const std::map<int, QString>& mudados) {
        const QStringList antes{"1=|", "2=|", "3=|", "4=|", "5=40|1", "6=40|1", "7=|", "8=|", "9=40|1", "10=|2", "11=|"};
        QStringList r;
        for (int k = 1; k <= antes.size(); ++k) {
            const auto m = mudados.find(k);
            r << (m == mudados.end() ? antes[k - 1] : QString::number(k) + QLatin1Char('=') + m->second);
        }
        return r;
    }
    // Puts the grid on the row whose fields read chave ("|" between them).
    static void Linha(ui::DBGrid* g, const QStringList& campos, const QString& chave) {
        fb::Query* q = g->DataSet();
        ASSERT_TRUE(q);
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList l;
            for (const QString& f : campos) l << q->FieldByName(f).AsString();
            if (l.join(QLatin1Char('|')) == chave) return;
        }
        FAIL() << "no row " << chave.toStdString();
    }
    static QStringList Ordenadas(QStringList l) {
        l.sort();
        return l;
    }
    // The grid's current row number and selected column.
    static std::pair<int, int> Posicao(ui::DBGrid* g) { return {g->DataSet()->RecNo(), g->SelectedIndex()}; }

    const QStringList grupo{"NCM", "ANO", "CFOP", "CST", "COD_MVA", "PASSOU"};
    AtribuicaoMvaAgrupada* p = nullptr;
    TesteAgrupamentoNcm* t = nullptr;
};
