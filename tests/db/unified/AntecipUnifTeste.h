#pragma once

// The fixture of the unified anticipation window's tests: the two origins of
// the transfer fixture with a few more entry items each (one per way an item
// can stand towards a group of NCM, state, rate and year), the application's
// MVA register with two sub-items, the origins' own MVA tables, both origins
// transferred, and the window over the unified database.

#include "TransferenciaTeste.h"

#include "calc/anticipation/TFrAntecipUnif.h"
#include "fb/Query.h"
#include "common/TVarDb.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <functional>

class AntecipUnif : public Transferencia {
public:
    void SetUp() override {
        Transferencia::SetUp();
        // Items of origin 1, each commented with the group it falls in
        // (NCM | UF | rate | year | code); 20 and 21 come from the transfer
        // fixture: 20 = 22011000|SP|-|2023|-, 21 = -|-|12|-|0.
        NaOrigem(origem1, {
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAENT_CONFIRM, REMETENTE, NUMERO) "
            "VALUES (11, 102, '2024-01-10', 5, 1002)",
            // 22011000|SP|12|2023|-
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, EMIT_UF, DATAENT_CONFIRM, "
            "CODPRODSERV, VALORPRODUTO, NCM, ALIQCRED_ADMITIDA) VALUES (22, 10, 0, 98765432000110, 'SP', '2023-03-03', "
            "7, 100, '22011000', 12)",
            // 22011000|SP|12|2024|7: the same NCM, state and rate, another year.
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, EMIT_UF, DATAENT_CONFIRM, "
            "CODPRODSERV, VALORPRODUTO, NCM, ALIQCRED_ADMITIDA, COD_MVA) VALUES (23, 11, 0, 98765432000110, 'SP', "
            "'2024-01-10', 7, 50, '22011000', 12, 7)",
            // 22011000|SP|12|-|-: no confirmed entry date.
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, EMIT_UF, CODPRODSERV, "
            "VALORPRODUTO, NCM, ALIQCRED_ADMITIDA) VALUES (24, 10, 0, 98765432000110, 'SP', 7, 10, '22011000', 12)",
            // 22011000|SP|12|2023|- as 22: two items in one group row.
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, EMIT_UF, DATAENT_CONFIRM, "
            "CODPRODSERV, VALORPRODUTO, NCM, ALIQCRED_ADMITIDA) VALUES (25, 10, 0, 98765432000110, 'SP', '2023-03-03', "
            "7, 0.5, '22011000', 12)",
            // The company's own table holds sub-item 8 with the register's margin.
            "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (8, 1, 'EM GALAO', 35)",
        });
        // Origin 2: its item 20 = -|-|-|-|-; 21 = 22011000|SP|12|2023|0, the
        // 2023 row of origin 1 apart only in its code.
        NaOrigem(origem2, {
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, EMIT_UF, DATAENT_CONFIRM, "
            "CODPRODSERV, VALORPRODUTO, NCM, ALIQCRED_ADMITIDA, COD_MVA) VALUES (21, 10, 0, 44555666000199, 'SP', "
            "'2023-05-05', 7, 200, '22011000', 12, 0)",
            // Sub-item 8 with another margin than the register's.
            "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (8, 1, 'EM GALAO', 40)",
        });
        // The application's register: one path down to sub-items 7 and 8,
        // and the exercises whose years the group view offers.
        for (const char* s : {
                 "INSERT INTO AA0140MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
                 "VALUES (1, 1, '2023-01-01', NULL, 'VIGENTE')",
                 "INSERT INTO AA0141MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO) VALUES (1, 1, 'BEBIDAS')",
                 "INSERT INTO AA0142MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO) VALUES (1, 1, 'AGUAS')",
                 "INSERT INTO AA0143MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1) "
                 "VALUES (1, 1, 'AGUA MINERAL', '3.1', '2201')",
                 "INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (7, 1, 'EM GARRAFA', 40.5)",
                 "INSERT INTO AA0144MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (8, 1, 'EM GALAO', 35)",
                 "INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
                 "VALUES (1, 102, '2023', '2023-01-01', '2023-12-31')",
                 "INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
                 "VALUES (2, 102, '2024', '2024-01-01', '2024-12-31')",
             })
            SqlEm(apl, s);
        Transfere({origem1, origem2});
        ASSERT_EQ(dialogos.messages(), QStringList{"concluído"});
        dialogos.clear();
        antecip = std::make_unique<TFrAntecipUnif>();
        antecipAnterior = FrAntecipUnif;
        FrAntecipUnif = antecip.get();
        antecip->resize(1280, 800);
        antecip->show();
    }
    void TearDown() override {
        FrAntecipUnif = antecipAnterior;
        antecip.reset();
        Transferencia::TearDown();
    }

    // One column of an origin's rows, NULL written as NULL.
    QStringList DaOrigem(const QString& caminho, const QString& sql) {
        emp.FechaBancoDeDados();
        fb::ConnectParams p;
        p.databaseName = caminho;
        p.password = QStringLiteral("masterkey");
        fb::Database db(p);
        db.Open();
        QStringList r;
        {
            fb::Query q(db, &db.DefaultTransaction());
            q.setSql(sql);
            q.Open();
            for (; !q.Eof(); q.Next()) {
                QStringList l;
                for (int i = 0; i < q.FieldCount(); ++i)
                    l << (q.Fields(i).IsNull() ? QStringLiteral("NULL") : q.Fields(i).AsString());
                r << l.join(QLatin1Char('|'));
            }
        }
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        db.Close();
        return r;
    }
    // Marks the grid's rows for which the test holds, as Ctrl+clicks would.
    static int Marca(ui::DBGrid* grade, const std::function<bool(const fb::Query&)>& teste) {
        grade->ClearSelectedRows();
        fb::Query* q = grade->DataSet();
        int n = 0;
        for (q->First(); !q->Eof(); q->Next())
            if (teste(*q)) {
                grade->setCurrentRowSelected(true);
                ++n;
            }
        return n;
    }
    // The unified item of an origin and its origin key.
    static bool Item(const fb::Query& q, int origem, int chave) {
        return q.FieldByName(QStringLiteral("COD_BD_ORIGEM")).AsInteger() == origem &&
               q.FieldByName(QStringLiteral("COD_PK_ORIGEM")).AsInteger() == chave;
    }
    QString Ativa() const { return antecip->PageControl1->ActivePage()->objectName(); }

    std::unique_ptr<TFrAntecipUnif> antecip;
    TFrAntecipUnif* antecipAnterior = nullptr;
};
