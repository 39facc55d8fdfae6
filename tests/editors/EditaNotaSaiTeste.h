#pragma once

// The fixture of the output-note editor's window tests: the output-note
// fixture plus an application database whose only exercise of establishment
// 7 runs from 01/01/2024 to 31/12/2024, and the window built offscreen.
//
// Notes of every test (establishment 7 unless said):
//   100 emitted 10/01/2024 to 11222333000181, total 200,00
//   101 emitted 15/03/2023 (outside the exercise), total 50,00
// Recipient 11222333000181 "CLIENTE UM" (QZ) is in the register.

#include "NotaSaiTeste.h"

#include "db/query/Tdmarquivosapl.h"
#include "editors/TFrEditaNotaSai.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class EditaNotaSai : public NotaSai {
protected:
    void SetUp() override {
        NotaSai::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("APL.GDB"));
        p.password = QStringLiteral("masterkey");
        apl.setParams(p);
        apl.Open();
        apl.DefaultTransaction().StartTransaction();
        dmApl.AtribuiDb(&apl, &apl.DefaultTransaction());
        dm.AtribuiModuloApl(&dmApl);
        apl.ExecuteImmediate(QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
                                            "VALUES (1, 7, 'EXERCICIO 2024', '2024-01-01', '2024-12-31')"));
        apl.DefaultTransaction().CommitRetaining();
        Sql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, END_UF) VALUES (11222333000181, 0, "
            "11222333000181, 'CLIENTE UM', 'QZ')");
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATASAIDA, DESTINATARIO, NUMEROINI, "
            "VLRTOTNOTA) VALUES (100, 7, '2024-01-10', '2024-01-10', 11222333000181, 500, 200)");
        Sql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATASAIDA, DESTINATARIO, NUMEROINI, "
            "VLRTOTNOTA) VALUES (101, 7, '2023-03-15', '2023-03-15', 11222333000181, 400, 50)");
        janela = std::make_unique<TFrEditaNotaSai>();
        // The window is never shown modally in a test.
        janela->MostraModal = [] { return int(QDialog::Rejected); };
    }
    void TearDown() override {
        janela.reset();
        dm.AtribuiModuloApl(nullptr);
        dmApl.AtribuiDb(nullptr, nullptr);
        if (apl.Connected()) {
            if (apl.DefaultTransaction().InTransaction()) apl.DefaultTransaction().Commit();
            apl.Close();
        }
        NotaSai::TearDown();
    }

    // The note list as the window opens it.
    void Lista() { janela->Execute(0); }
    // Puts the grid on the row whose field has the value.
    static void Posiciona(ui::DBGrid* g, const char* campo, const QString& valor) {
        ASSERT_TRUE(g->DataSet()->Locate(QLatin1String(campo), valor)) << campo << " " << valor.toStdString();
    }
    static QStringList Grade(ui::DBGrid* g, const QStringList& campos) {
        return g->dataSource() ? consultateste::Linhas(g->dataSource(), campos) : QStringList();
    }
    QString Ativa() const { return janela->PageControl1->ActivePage()->objectName(); }
    // The note page of a note of the list.
    void AbreNota(int codigo) {
        Lista();
        Posiciona(janela->DBGrid1, "CODIGO", QString::number(codigo));
        janela->DBGrid1DblClick();
    }
    QStringList Mensagens() const {
        QStringList r;
        for (const auto& s : dialogos.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message && s.icon != ui::Dialogs::Icon::Error) r << s.text;
        return r;
    }

    fb::Database apl;
    Tdmarquivosapl dmApl;
    std::unique_ptr<TFrEditaNotaSai> janela;
};
