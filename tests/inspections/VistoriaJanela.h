#pragma once

// The inspection-process window on a temporary application database with a
// small set of registers, the register window and the application query
// window behind its pickers, each answered by a script the test gives.

#include "RegisterFixture.h"

#include "common/Rotinasfirebird.h"
#include "queries/TFrConsultaApl.h"
#include "fb/Query.h"
#include "inspections/TFrVistorias2.h"
#include "registers/TFrCadastrosApl.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

class VistoriaJanela : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        // The generator of the order numbers, as the opening of the
        // application database creates it.
        {
            fb::Query ibsql(db, &db.DefaultTransaction());
            Rotinasfirebird::CriaGenerator(ibsql, QStringLiteral("N_ORDEM_VIST_PROC"));
            Rotinasfirebird::CriaProcedureGenerator(ibsql, QStringLiteral("N_ORDEM_VIST_PROC"));
            db.DefaultTransaction().CommitRetaining();
        }
        FrCadastrosApl = new TFrCadastrosApl;
        w = std::make_unique<TFrVistorias2>();
    }
    void TearDown() override {
        w.reset();
        delete FrCadastrosApl;
        FrCadastrosApl = nullptr;
        delete FrConsultaApl;
        FrConsultaApl = nullptr;
        RegisterTest::TearDown();
    }

    // Servants 123 and 456, categories, types and formats 1 and 2,
    // situations 5 and 6, service orders 77 and 88, taxpayers 1001 and 2002.
    void Registros() {
        Sql("INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (123, 'JOSE DA SILVA', 'AUDITOR')");
        Sql("INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (456, 'ANA LIMA', 'AGENTE')");
        for (const char* t : {"VIST_PROC_CATEG", "VIST_PROC_TIPOS", "VIST_PROC_FORMATOS"}) {
            Sql(QStringLiteral("INSERT INTO %1 (CODIGO, DESCRICAO) VALUES (1, '%1 UM')").arg(QLatin1String(t)));
            Sql(QStringLiteral("INSERT INTO %1 (CODIGO, DESCRICAO) VALUES (2, '%1 DOIS')").arg(QLatin1String(t)));
        }
        Sql("INSERT INTO VIST_MOTIVOS_CANC (CODIGO, DESCRICAO, TEXTO_LEGAL, TEXTO_PARECER) "
            "VALUES (5, 'EM ANALISE', 'ART. 5', 'AGUARDA')");
        Sql("INSERT INTO VIST_MOTIVOS_CANC (CODIGO, DESCRICAO, TEXTO_LEGAL, TEXTO_PARECER) "
            "VALUES (6, 'DEFERIDO', 'ART. 6', 'DEFERE')");
        Sql("INSERT INTO AA101_OSAPL (CODIGO, DATA, PERIODO_INI, PERIODO_FIM) "
            "VALUES (77, '2024-03-01', '2023-01-01', '2023-12-31')");
        Sql("INSERT INTO AA101_OSAPL (CODIGO, DATA, PERIODO_INI, PERIODO_FIM) "
            "VALUES (88, '2025-02-10', '2024-01-01', '2024-06-30')");
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO, END_MUNICIPIO, "
            "NOME_FANTASIA, END_LOGRAD_TIPO, END_LOGRAD_NOME) "
            "VALUES (1, 11222333000181, 0, 0, 'ALFA COMERCIO LTDA', 1001, 'PALMAS', 'ALFA', 'RUA', 'DAS FLORES')");
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO, END_MUNICIPIO) "
            "VALUES (2, 44555666000199, 0, 0, 'BETA SA', 2002, 'GURUPI')");
    }
    // A process pointing at the given registers; CONTROLE and N_ORDEM NULL
    // unless given.
    void Processo(const QString& numero, int servidor = 123, int os = 77, int contribuinte = 1001,
                  const QString& nOrdem = "NULL", const QString& controle = "NULL") {
        Sql(QStringLiteral("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, "
                           "CONTRIBUINTE, COD_SITUACAO, N_ORDEM, CONTROLE) VALUES ('%1', %2, 1, 2, 1, %3, %4, 5, %5, %6)")
                .arg(numero)
                .arg(servidor)
                .arg(os)
                .arg(contribuinte)
                .arg(nOrdem, controle));
    }
    // The row of a process, "|" between the columns.
    QString Linha(const QString& numero,
                  const QString& colunas = "SERVIDOR CATEGORIA TIPO FORMATO OS CONTRIBUINTE COD_SITUACAO N_ORDEM CONTROLE") {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql("SELECT * FROM VIST_PROC_CAD2 WHERE NUMERO_TALPO = '" + numero + "'");
        q.Open();
        if (q.Eof()) return "<nenhuma>";
        QStringList c;
        for (const QString& nome : colunas.split(' ')) c << q.FieldByName(nome).AsString();
        return c.join('|');
    }
    int Gerador(const QString& nome) {
        return Valor("SELECT GEN_ID(" + nome + ", 0) G FROM RDB$DATABASE", "G").toInt();
    }
    // The values of a column of the list, in the list's order.
    QStringList Lista(const char* coluna = "NUMERO_TALPO") {
        QStringList r;
        fb::Query* q = w->DBGrid1->DataSet();
        if (!q || !q->Active()) return r;
        const int linha = q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString().trimmed();
        if (linha > 0 && !q->IsEmpty()) q->setRecNo(linha);
        return r;
    }
    QString Atual(const char* coluna = "NUMERO_TALPO") {
        fb::Query* q = w->DBGrid1->DataSet();
        return q && q->Active() && !q->Eof() ? std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString().trimmed()
                                             : QString("<sem linha>");
    }
    void VaiPara(const QString& numero) {
        fb::Query* q = w->DBGrid1->DataSet();
        ASSERT_TRUE(q && q->Active());
        ASSERT_TRUE(q->Locate("NUMERO_TALPO", numero)) << numero.toStdString();
    }
    // The register window's picker answered by the script: it chooses the
    // row of the page's grid whose column holds the value, or closes
    // unconfirmed when the value is empty.
    void EscolheNoCadastro(registros::CadastroPagina* TFrCadastrosApl::*pagina, const char* coluna,
                           const QString& valor) {
        FrCadastrosApl->MostraModal = [=] {
            FrCadastrosApl->setResult(0);
            if (valor.isEmpty()) {
                FrCadastrosApl->done(2);
            } else {
                ui::DBGrid* g = (FrCadastrosApl->*pagina)->Grade;
                fb::Query* q = g->DataSet();
                if (q && q->Active() && q->Locate(QLatin1String(coluna), valor))
                    emit g->doubleClicked(g->currentIndex());
            }
            return FrCadastrosApl->result();
        };
    }
    // The application query window's page answered by the script: the row
    // whose column holds the value is chosen and confirmed.
    void EscolheNaConsulta(int pagina, const char* coluna, const QString& valor) {
        TFrConsultaApl& j = FrConsultaAplJanela();
        j.MostraModal = [&j, pagina, coluna, valor] {
            fb::Query* q = j.Grade(pagina)->DataSet();
            if (valor.isEmpty() || !q || !q->Active() || !q->Locate(QLatin1String(coluna), valor))
                return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        };
    }
    QString Caixa(const char* parte) { return w->Caixa(parte)->text(); }
    QStringList Linhas(const char* parte) {
        QStringList r;
        for (QLabel* l : w->Linhas(parte)) r << l->text();
        return r;
    }
    QString Pagina() const { return w->PageControl1->ActivePage()->objectName(); }

    std::unique_ptr<TFrVistorias2> w;
};
