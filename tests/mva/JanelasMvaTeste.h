#pragma once

// The fixture of the MVA windows' tests: both databases of a test (new
// copies of the models), the audit query module bound to them as the
// program's one, a scripted dialog service and a recorder in place of the
// message window.
//
// The company MVA tables every test finds (keys as codes):
//   validity 1 "2024 TABELA 1" (01/01/2024 to 31/12/2024, NORDEM 2)
//   validity 2 "2023 TABELA 2" (NORDEM 1), with no group
//     group 10 RACOES (validity 1); group 11 BEBIDAS (validity 1), no subgroup
//       subgroup 20 RACAO PARA ANIMAIS (group 10)
//         item 30 RACAO SECA (annex 10.1): sub-items 301 4 % 56.87,
//              302 7 % 51.98, 303 12 % 43.81
//         item 31 RACAO UMIDA (annex 10.2): no sub-item
//         item 32 PETISCOS (annex 10.3): sub-items 321 A 30, 322 B 40
//         item 33 OSSOS (annex 10.4): sub-items 331 20, 332 25, 333 15 and
//              334 10, keyed out of the order of their descriptions
// Keys handed out from here on start at 1001.

#include "AuditoriaTeste.h"

#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QDialog>

class JanelasMva : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        anteriorDm = dmarquivos;
        dmarquivos = &dm;
        servicoAnterior = servico;
        const char* linhas[] = {
            "INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
            "VALUES (1, 2, '2024-01-01', '2024-12-31', '2024 TABELA 1')",
            "INSERT INTO AUD_100MVA_VIGENCIA (CODIGO, NORDEM, DATA_INICIO, DATA_FIM, DESCRICAO) "
            "VALUES (2, 1, '2023-01-01', '2023-12-31', '2023 TABELA 2')",
            "INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (10, 1, 'RACOES', '10')",
            "INSERT INTO AUD_101MVA_GR (CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1) VALUES (11, 1, 'BEBIDAS', '11')",
            "INSERT INTO AUD_102MVA_SUBGR (CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1) "
            "VALUES (20, 10, 'RACAO PARA ANIMAIS', '10.A')",
            "INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1) "
            "VALUES (30, 20, 'RACAO SECA', '10.1', '2309')",
            "INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (31, 20, 'RACAO UMIDA', '10.2')",
            "INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (32, 20, 'PETISCOS', '10.3')",
            "INSERT INTO AUD_103MVA_ITENS (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (33, 20, 'OSSOS', '10.4')",
            "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (301, 30, 'COM CREDITO DE 4%', 56.87)",
            "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (302, 30, 'COM CREDITO DE 7%', 51.98)",
            "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (303, 30, 'COM CREDITO DE 12%', 43.81)",
            "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (322, 32, 'B', 40)",
            "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (321, 32, 'A', 30)",
            "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (334, 33, 'COM CREDITO DE 12%', 10)",
            "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (331, 33, 'Z', 20)",
            "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (333, 33, 'X', 15)",
            "INSERT INTO AUD_103MVA_SUBITENS (CODIGO, CODITEM, DESCRICAO, MVA) VALUES (332, 33, 'Y', 25)",
        };
        for (const char* l : linhas) Sql(QString::fromUtf8(l));
        for (const char* g : {"GEN_AUD_103MVA_SUBITENS", "GEN_AUD_106MVA_CONJUNTO"})
            Sql(QStringLiteral("SET GENERATOR %1 TO 1000").arg(QLatin1String(g)));
    }
    void TearDown() override {
        servico = servicoAnterior;
        dmarquivos = anteriorDm;
        Auditoria::TearDown();
    }

    // Each row of a statement as its columns' texts joined by '|'.
    QStringList Linhas(const QString& sql) {
        fb::Query q(aud, &aud.DefaultTransaction());
        q.setSql(sql);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i) l << q.Fields(i).AsString();
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
    // The rows of a grid as the texts of the fields asked for.
    static QStringList Grade(ui::DBGrid* g, const QStringList& campos) {
        return g->dataSource() ? consultateste::Linhas(g->dataSource(), campos) : QStringList();
    }
    // Puts the grid on the row whose field has the value.
    static void Posiciona(ui::DBGrid* g, const char* campo, const QString& valor) {
        ASSERT_TRUE(g->dataSource() && g->DataSet()->Locate(QLatin1String(campo), valor))
            << g->objectName() << " " << campo << " " << valor;
    }
    // A field of the grid's current row.
    static QString Atual(ui::DBGrid* g, const char* campo) {
        return g->dataSource() && !g->DataSet()->IsEmpty() ? g->DataSet()->FieldByName(QLatin1String(campo)).AsString()
                                                           : QString();
    }
    // The error boxes shown so far.
    QStringList Erros() const {
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon == ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }
    // The plain messages shown so far.
    QStringList Avisos() const {
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon != ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }
    // Screenshot of a window for a person to look at.
    static void Fotografa(QWidget* w, const QString& nome) {
        w->resize(1280, 720);
        ASSERT_TRUE(w->grab().save(testsupport::pagesForReview() + QLatin1Char('/') + nome + QStringLiteral(".png")));
    }

    Tdmarquivos* anteriorDm = nullptr;
    TInfServico servicoAnterior;
};
