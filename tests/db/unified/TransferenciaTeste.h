#pragma once

// The fixture of the unification pages' tests: the unified module opened on
// a copy of the model (see UnificadoTeste.h), an application database in
// which only the first origin's establishment is registered, two origin audit
// databases made by the audit schema builder in the company folders of
// DADOS2, the second audit connection, and the main window over them.

#include "UnificadoTeste.h"

#include "app/TFrInicial.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/Tdmdbemp_2.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class Transferencia : public Unificado {
public:
    void SetUp() override {
        Unificado::SetUp();
        ASSERT_TRUE(CopiaAplicacaoModelo(pasta.path(), QStringLiteral("APL.GDB")));
        fb::ConnectParams p;
        p.databaseName = pasta.file(QStringLiteral("APL.GDB"));
        p.password = QStringLiteral("masterkey");
        apl.setParams(p);
        apl.Open();
        apl.DefaultTransaction().StartTransaction();
        dmApl.AtribuiDb(&apl, &apl.DefaultTransaction());
        SqlEm(apl, "INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, INSCRICAO) VALUES (10, 'BETA LTDA', 111)");
        SqlEm(apl, "INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ) "
                   "VALUES (102, 10, 'BETA MATRIZ', 111, 11222333000181)");

        origem1 = QDir(Dados2()).filePath(QStringLiteral("CNPJ2_011222333/AUD11222333000181_2023.GDB"));
        origem2 = QDir(Dados2()).filePath(QStringLiteral("CNPJ2_044555666/AUD44555666000199_2023.GDB"));
        CriaOrigem(origem1, {
            // An emitter with 14-digit registration and CNPJ, an apostrophe and an accent.
            "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, FANTASIA, SITUACAO, END_MUNICIPIO, END_UF) "
            "VALUES (5, 12345678901234, 98765432000110, 'D''AGUA DISTRIBUIDORA', NULL, 'ATIVO', 'SÃO PAULO', 'SP')",
            // A product without MVA code or category; its CONTROLE is not carried.
            "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, RED_BC, ALIQUOTA, NCM, ESTOQUE, COD_SUBGRUPO, "
            "TX_CONV_UNID, CONTROLE) VALUES (7, 'ÁGUA MINERAL 500ML', 'UN', 41.67, 18, '22011000', 'S', 3, 0.5, 99)",
            // A note without ICMS total and without entry date.
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, TPNF, DATAEMISSAO, DATAENT_CONFIRM, REMETENTE, "
            "MODELO, SERIE, NUMERO, CFOP, NATOP, TOTPRODUTOS, VLRTOTNOTA) VALUES (10, 102, '0', '2023-03-01', "
            "'2023-03-03', 5, 55, '1', 1001, '2102', 'COMPRA P/ REVENDA', 1234.56, 1234.56)",
            // An item whose empty MVA code and credit rate must stay empty,
            // with a quantity below 0.00001.
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, EMIT_UF, DATAENT_CONFIRM, "
            "CODPRODSERV, QUANTIDADE, VALORUNITPROD, VALORPRODUTO, NCM, CFOP, DESCRICAO_FORN, MVA, NAO_ANTECIPAR, "
            "CREDICMS_TIPO) VALUES (20, 10, 0, 98765432000110, 'SP', '2023-03-03', 7, 0.000005, 1234.56, 1234.56, "
            "'22011000', '2102', 'AGUA D''OURO', 41.1234, 'N', 1.5)",
            // An item of a product that is not in the register, marked as
            // having no MVA (0).
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV, QUANTIDADE, "
            "VALORPRODUTO, COD_MVA, ALIQCRED_ADMITIDA, DESCRICAO_FORN) "
            "VALUES (21, 10, 0, 98765432000110, 999, 2, 0.01, 0, 12, 'ULTIMO')",
        });
        // The second origin uses the same origin keys.
        CriaOrigem(origem2, {
            "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME) VALUES (5, 222, 'OUTRO FORNECEDOR')",
            "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO) VALUES (7, 'OUTRO PRODUTO')",
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, NUMERO) VALUES (10, 5, 2001)",
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, CODPRODSERV, VALORPRODUTO) "
            "VALUES (20, 10, 0, 44555666000199, 7, 99.99)",
        });

        aplAnterior = dmarquivosapl;
        empAnterior = dmdbemp_2;
        unifAnterior = dmdbunif;
        dmarquivosapl = &dmApl;
        dmdbemp_2 = &emp;
        dmdbunif = &dm;
        janela = std::make_unique<TFrInicial>();
        janela->show();
    }
    void TearDown() override {
        janela.reset();
        emp.FechaBancoDeDados();
        dmarquivosapl = aplAnterior;
        dmdbemp_2 = empAnterior;
        dmdbunif = unifAnterior;
        dmApl.AtribuiDb(nullptr, nullptr);
        if (apl.Connected()) {
            if (apl.DefaultTransaction().InTransaction()) apl.DefaultTransaction().Commit();
            apl.Close();
        }
        Unificado::TearDown();
    }
    static void SqlEm(fb::Database& db, const char* s) {
        db.ExecuteImmediate(QString::fromUtf8(s));
        db.DefaultTransaction().CommitRetaining();
    }
    void CriaOrigem(const QString& caminho, const std::vector<const char*>& linhas) {
        const QFileInfo f(caminho);
        ASSERT_TRUE(QDir().mkpath(f.absolutePath()));
        ASSERT_TRUE(CopiaAuditoriaModelo(f.absolutePath(), f.fileName()));
        NaOrigem(caminho, linhas);
    }
    // Runs the statements on an origin, committed together.
    static void NaOrigem(const QString& caminho, const std::vector<const char*>& linhas) {
        fb::ConnectParams p;
        p.databaseName = caminho;
        p.password = QStringLiteral("masterkey");
        fb::Database db(p);
        db.Open();
        db.DefaultTransaction().StartTransaction();
        for (const char* s : linhas) SqlEm(db, s);
        db.DefaultTransaction().Commit();
        db.Close();
    }
    // Runs "Transfere Dados" over the lines, answering Yes.
    void Transfere(const QStringList& origens) {
        janela->ListBox2->clear();
        janela->ListBox2->addItems(origens);
        dialogos.clear();
        dialogos.answerYes();
        janela->Button78->click();
    }
    QStringList Log() const {
        QStringList r;
        for (int i = 0; i < janela->ListBox3->count(); ++i) r << janela->ListBox3->item(i)->text();
        return r;
    }

    testsupport::TempFolder pasta;
    fb::Database apl;
    Tdmarquivosapl dmApl;
    Tdmdbemp_2 emp;
    std::unique_ptr<TFrInicial> janela;
    QString origem1, origem2;
    Tdmarquivosapl* aplAnterior = nullptr;
    Tdmdbemp_2* empAnterior = nullptr;
    Tdmdbunif* unifAnterior = nullptr;
};
