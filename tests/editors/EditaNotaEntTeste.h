#pragma once

// The fixture of the entry-note editor's tests: both databases of a test
// (new copies of the models, the audit one with the imported-note store),
// the audit query module bound to them as the program's one, the window built
// offscreen with its modal showing replaced, a scripted dialog service and a
// recorder in place of the message window.
//
// What every test finds (codes as keys):
//   establishment 10 with exercises starting in 2023 and 2024
//   emitter 1 "FORN A" (CNPJ 99888777000166, SP)
//   products 10 ARROZ (KG) with taxation row 501 from 01/01/2024 on, and
//            11 FEIJAO (KG) whose only taxation row 502 starts in 2025
//   payment form 1 DINHEIRO, document type 1 DUPLICATA
//   notes (number, confirmed entry, total, ICMS):
//     1  101  03/01/2024  100,00  12,00   items 1001 (60,00) and 1002 (40,00)
//     2  102  15/02/2024  200,50  24,06   no item; one payment, one installment
//     3  103  10/12/2023   50,00   empty  no item
//     4  104  none         10,00    1,00  typed by hand, item 1003 without product
// Keys handed out from here on start at 5001.

#include "AuditoriaTeste.h"

#include "db/audit/RegistroObjetosAud.h"
#include "db/audit/TIbTabFiscal.h"
#include "editors/TFrCadProd.h"
#include "editors/TFrEditaNotaEnt.h"
#include "editors/TFrEditaNotaEntTransf.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

class EditaNotaEnt : public Auditoria {
protected:
    void SetUp() override {
        Auditoria::SetUp();
        PassaAuditoriaComXml();
        anteriorDm = dmarquivos;
        dmarquivos = &dm;
        servicoAnterior = servico;
        servico.Estab.CODIGO = QStringLiteral("10");
        TIbTabFiscal& t = IbTabFiscal();
        t.AtribuiDirBancoDeDados(pasta.path());
        t.AtribuiNomeBancoDeDados(QStringLiteral("AUD.GDB"));
        t.AtribuiHost(QString());
        t.AtribuiUsuarioNome(QStringLiteral("SYSDBA"));
        t.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        Sql(apl, QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL, DESCRICAO) "
                                "VALUES (1, 10, '2023-01-01', '2023-12-31', 'A')"));
        Sql(apl, QStringLiteral("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DATA_INICIO, DATA_FINAL, DESCRICAO) "
                                "VALUES (2, 10, '2024-01-01', '2024-12-31', 'B')"));
        MontaAudNotasEntradas();
        Sql(CmdSqlAudNotasEntradas.TextoComando());
        const char* linhas[] = {
            "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, CNPJ, END_UF, END_MUNICIPIO) "
            "VALUES (1, 11, 'FORN A', 99888777000166, 'SP', 'SANTOS')",
            "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (10, 'ARROZ', 'KG')",
            "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE) VALUES (11, 'FEIJAO', 'KG')",
            "INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG) VALUES (501, 10, '2024-01-01')",
            "INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG) VALUES (502, 11, '2025-01-01')",
            "INSERT INTO AUD040_FORMASPGTOS (CODIGO, DESCRICAO) VALUES (1, 'DINHEIRO')",
            "INSERT INTO AA002_TPDOC_ITEM (CODIGO, DESCRICAO) VALUES (1, 'DUPLICATA')",
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, MODELO, SERIE, NUMERO, CFOP, DATAEMISSAO, "
            "DATAENTRADA, DATAENT_CONFIRM, VLRTOTNOTA, TOTICMS, CAIXA, CHAVE_NFE, TIPO_EMITENTE, DESCONTO) VALUES "
            "(1, 10, 1, 55, '1', 101, '2102', '2023-12-20', '2023-12-28', '2024-01-03', 100, 12, 'S', "
            "'35240199888777000166550010000001011000001011', 'J', 12.5)",
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM, "
            "VLRTOTNOTA, TOTICMS) VALUES (2, 10, 1, 102, '2024-02-10', '2024-02-15', 200.5, 24.06)",
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, DATAENT_CONFIRM, "
            "VLRTOTNOTA) VALUES (3, 10, 1, 103, '2023-12-05', '2023-12-10', 50)",
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, REMETENTE, NUMERO, DATAEMISSAO, VLRTOTNOTA, TOTICMS) "
            "VALUES (4, 10, 1, 104, '2024-03-01', 10, 1)",
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, CFOP, "
            "QUANTIDADE, VALORPRODUTO, CREDICMS_BC, CREDICMS_PERC, CREDICMS_VLR, ISENTAS, OUTRAS, VLRCRED_ADMITIDO, "
            "IDDET, COD_NO_FORNEC, COD_MVA) VALUES "
            "(1001, 1, 10, 501, 99888777000166, '2102', 6, 60, 50, 12, 6, 5, 0, 6, 1, 'A1', 0)",
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, CODPRODSERV, COD_PROD_TRIB, EMIT_CNPJ_CPF, CFOP, "
            "QUANTIDADE, VALORPRODUTO, CREDICMS_BC, CREDICMS_VLR, ISENTAS, OUTRAS, VLRCRED_ADMITIDO, IDDET) VALUES "
            "(1002, 1, 10, 501, 99888777000166, '2102', 4, 40, 40, 4.8, 0, 0, 4.8, 2)",
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, VALORPRODUTO) VALUES "
            "(1003, 4, 77, 0, 10)",
            "INSERT INTO AUD_ENT003_PGTOS (CODIGO, CODIGONOTA, CODIGOFORMA, VALOR, OBS) VALUES (1, 2, 1, 100.5, 'ENTRADA')",
            "INSERT INTO AUD_ENT004_PARCEL (CODIGO, CODIGONOTA, CODIGODOCTO, NUMERO_DOC, VALOR, VENCIMENTO) VALUES "
            "(1, 2, 1, 'D1', 100, '2024-03-15')",
        };
        for (const char* l : linhas) Sql(QString::fromUtf8(l));
        for (const char* g : {"GEN_AUD_ENT000_NOTAS", "GEN_AUD_ENT001_ITENS", "GEN_AUD_ENT003_PGTOS",
                              "GEN_AUD_ENT004_PARCEL"})
            Sql(QStringLiteral("SET GENERATOR %1 TO 5000").arg(QLatin1String(g)));
        janela = std::make_unique<TFrEditaNotaEnt>();
        janela->MostraModal = [this] {
            if (aoMostrar) aoMostrar();
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override {
        janela.reset();
        dm.FechaBancoXml();
        VarDbImpXML2.Limpa();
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
    int Conta(const QString& tabela, const QString& onde = QString()) {
        return Linhas(QStringLiteral("SELECT COUNT(*) FROM ") + tabela +
                      (onde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + onde))
            .value(0)
            .toInt();
    }
    // The rows of a grid as the texts of the fields asked for.
    static QStringList Grade(ui::DBGrid* g, const QStringList& campos) {
        return g->dataSource() ? consultateste::Linhas(g->dataSource(), campos) : QStringList();
    }
    // Puts the grid on the row whose field has the value.
    static void Posiciona(ui::DBGrid* g, const char* campo, const QString& valor) {
        ASSERT_TRUE(g->dataSource() && g->DataSet()->Locate(QLatin1String(campo), valor))
            << g->objectName().toStdString() << " " << campo << " " << valor.toStdString();
    }
    // Marks the rows whose field has one of the values (and only those).
    static void Marca(ui::DBGrid* g, const char* campo, const QStringList& valores) {
        g->ClearSelectedRows();
        for (const QString& v : valores) {
            Posiciona(g, campo, v);
            g->setCurrentRowSelected(true);
        }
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
    QWidget* Ativa() const { return janela->PageControl1->ActivePage(); }
    // The editor opened on its list, left open for the test's steps.
    void AbreLista() {
        janela->Execute(0);
        ASSERT_EQ(Ativa(), janela->TabSheet1);
    }
    // The detail page of a note, opened from the list.
    void AbreDetalhe(const QString& codigo) {
        AbreLista();
        Posiciona(janela->DBGrid1, "CODIGO", codigo);
        janela->DBGrid1DblClick();
        ASSERT_EQ(Ativa(), janela->TabSheet11);
    }

    std::function<void()> aoMostrar;
    std::unique_ptr<TFrEditaNotaEnt> janela;
    Tdmarquivos* anteriorDm = nullptr;
    TInfServico servicoAnterior;
};
