#pragma once

// The audit of the MVA attribution tests: two establishments, senders of
// other states and of the home state (QZ), an item confirmed in 2023 whose
// base date is of 2024, a NULL CST and an NCM with an apostrophe, and the
// company MVA register of 2024. Every expected item list of the tests was
// worked out by hand from the items below.
//
//   item  note estab sender  NCM        conf.year CFOP CST  COD_MVA MVA
//     1   100    1    SP     01012100     2024    6102 060    -      -
//     2   100    1    SP     01012100     2024    6102 NULL   -      -
//     3   100    1    SP     01012100     2024    6403 060    -      -
//     4   100    1    SP     2203'00      2024    6102 060    -      -
//     5   101    1    RJ     01012100     2023    6102 060    -      -
//     6   100    1    SP     01012100     2024    6102 060   40      -
//     7   102    1    QZ     01012100     2024    6102 060    -      -
//     8   103    2    SP     01012100     2024    6102 060    -      -

#include "Consultas2Teste.h"

#include "calc/anticipation/TFrConsultas2_AtribuiMva.h"
#include "calc/anticipation/TFrConsultas2_AssocNcmMva.h"
#include "fb/Query.h"

#include <QPushButton>

class AtribuiMva : public Consultas2 {
protected:
    void SetUp() override {
        Consultas2::SetUp();
        Remetente(10, "SP");
        Remetente(11, "QZ");
        Remetente(12, "RJ");
        const QString n = QStringLiteral("DATAENTRADA, DATAENT_CONFIRM");
        Nota(100, 1, 10, n, QStringLiteral("'2024-03-08', '2024-03-10'"));
        // Entered and confirmed in 2023; its item's base date is of 2024.
        Nota(101, 1, 12, n, QStringLiteral("'2023-12-29', '2023-12-30'"));
        Nota(102, 1, 11, n, QStringLiteral("'2024-03-08', '2024-03-10'"));
        Nota(103, 2, 10, n, QStringLiteral("'2024-03-08', '2024-03-10'"));
        const QString c = QStringLiteral("NCM, CFOP, CST, COD_MVA, DATAENT_CONFIRM, DATABASE_ANTEC");
        Item(1, 100, c, QStringLiteral("'01012100', '6102', '060', NULL, '2024-03-10', '2024-03-08'"));
        Item(2, 100, c, QStringLiteral("'01012100', '6102', NULL, NULL, '2024-03-10', '2024-03-08'"));
        Item(3, 100, c, QStringLiteral("'01012100', '6403', '060', NULL, '2024-03-10', '2024-03-08'"));
        Item(4, 100, c, QStringLiteral("'2203''00', '6102', '060', NULL, '2024-03-10', '2024-03-08'"));
        Item(5, 101, c, QStringLiteral("'01012100', '6102', '060', NULL, '2023-12-30', '2024-01-02'"));
        Item(6, 100, c, QStringLiteral("'01012100', '6102', '060', 40, '2024-03-10', '2024-03-08'"));
        Item(7, 102, c, QStringLiteral("'01012100', '6102', '060', NULL, '2024-03-10', '2024-03-08'"));
        Item(8, 103, c, QStringLiteral("'01012100', '6102', '060', NULL, '2024-03-10', '2024-03-08'"));
        Sql(QStringLiteral("INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
                           "VALUES (1, 1, '2024-01-01', '2024-12-31', 'ANEXO 2024')"));
        Sql(QStringLiteral("INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (10, 1, 'ALIMENTOS')"));
        Sql(QStringLiteral("INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (20, 10, 'GRAOS')"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO) VALUES (30, 20, 'CEREAIS')"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (40, 30, 'ARROZ', 35)"));
        Sql(QStringLiteral("INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (41, 30, 'FEIJAO', 20)"));
        p = janela->AtribuiMva;
    }
    // Each item as "key=value" of the column.
    QStringList Itens(const char* coluna) {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT CODIGO, %1 FROM AUD_ENT001_ITENS ORDER BY CODIGO").arg(QLatin1String(coluna)));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString() + QLatin1Char('=') + q.Fields(1).AsString();
        return r;
    }
    // The items before any attribution, with the listed keys given valor.
    static QStringList Esperado(const QString& coluna, const QList<int>& chaves, const QString& valor) {
        QStringList r;
        for (int k = 1; k <= 8; ++k) {
            QString v = coluna == QLatin1String("COD_MVA") && k == 6 ? QStringLiteral("40") : QString();
            if (chaves.contains(k)) v = valor;
            r << QString::number(k) + QLatin1Char('=') + v;
        }
        return r;
    }
    // Marks the grid row whose grouping columns read chave ("|" between
    // the NCM, year, CFOP, CST and MVA column); the last one marked keeps
    // the focus.
    void Marca(const QString& chave) {
        ui::DBGrid* g = p->DBGrid12;
        fb::Query* q = g->DataSet();
        const QString mva = p->ModoDireto() ? QStringLiteral("MVA") : QStringLiteral("COD_MVA");
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList l;
            for (const QString& f : {QStringLiteral("NCM"), QStringLiteral("ANO"), QStringLiteral("CFOP"),
                                     QStringLiteral("CST"), mva})
                l << q->FieldByName(f).AsString();
            if (l.join(QLatin1Char('|')) == chave) {
                g->setCurrentRowSelected(true);
                return;
            }
        }
        ADD_FAILURE() << "no row " << chave.toStdString();
    }

    AtribuicaoMvaAgrupada* p = nullptr;
};

// The association table. The register covers the NCM 0101 (so 01012100 and
// not 2203'00). Its rows are the groups of the detailed code grouping: the
// establishment 1, senders of other states, by NCM, year of the confirmed
// entry, CFOP, CST and code, worked out from the items at the top:
//   01012100 2024 6102 060  -   item 1
//   01012100 2024 6102 NULL -   item 2
//   01012100 2024 6403 060  -   item 3
//   01012100 2023 6102 060  -   item 5
//   01012100 2024 6102 060  40  item 6
// Item 4 (NCM not covered), 7 (home state) and 8 (establishment 2) stay out.
class AssocNcmMva : public AtribuiMva {
protected:
    void SetUp() override {
        AtribuiMva::SetUp();
        Sql(QStringLiteral("INSERT INTO AUD_1031MVA_IT_NCM (CODIGO, CODITEM, NCM) VALUES (1, 30, '0101')"));
        a = janela->AssocMva;
    }
    // The association rows as "NCM|ANO|CFOP|CST|COD_MVA|QUANT|PASSOU", sorted.
    QStringList Tabela() {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT NCM, ANO, CFOP, CST, COD_MVA, QUANT, PASSOU FROM AUD_ENT105_AGRU_NCM2"));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < 7; ++i) l << q.Fields(i).AsString();
            r << l.join(QLatin1Char('|'));
        }
        r.sort();
        return r;
    }
    QStringList Chaves() {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT CODIGO FROM AUD_ENT105_AGRU_NCM2 ORDER BY CODIGO"));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) r << q.Fields(0).AsString();
        return r;
    }
    // Presses "Criar" with the window open in the mode given.
    void Cria(bool direto) {
        Mostrando([&] { a->Button43->click(); });
        if (direto)
            janela->ExecutaAtribuiMvaDireto();
        else
            janela->ExecutaAtribuiCodMva();
    }
    static QStringList Criada() {
        return {QStringLiteral("01012100|2023|6102|060||1|"), QStringLiteral("01012100|2024|6102|060|40|1|"),
                QStringLiteral("01012100|2024|6102|060||1|"), QStringLiteral("01012100|2024|6102|||1|"),
                QStringLiteral("01012100|2024|6403|060||1|")};
    }

    AssociacaoNcmMva* a = nullptr;
};
