#pragma once

// The fiscal-actions window on a temporary application database holding the
// built-in document tree, two taxpayers, the service orders of the first in
// two import batches, two servants and two actions, with the register
// windows and the application query window behind its pickers, each
// answered by a script the test gives.

#include "RegisterFixture.h"

#include "queries/TFrConsultaApl.h"
#include "fb/Query.h"
#include "inspections/TFrAcoesFiscais.h"
#include "registers/TFrCadastrosApl.h"
#include "registers/TFrCadastrosApl2.h"
#include "seed/Preenchecadaadocgrupo.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

class AcoesFiscaisJanela : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        // The built-in tree: items 1 to 7 are the fiscal books of group 1,
        // subgroup 1 (3 "Registro de Prestação de Serviços", 5 "Registro de
        // Inventário"), 8 "Livro Diário" opens subgroup 2.
        struct Carga : Preenchecadaadocgrupo::Destino {
            Tdmarquivosapl& dm;
            explicit Carga(Tdmarquivosapl& m) : dm(m) {}
            int ProximoCodigo(const QString& t) override { return dm.ProximoCodigo(t); }
            void EnviaComandoDb(const QString& s) override { dm.EnviaComandoDb(s); }
        } carga(*dm);
        Preenchecadaadocgrupo::PreencheCadAaDocGrupo(carga);

        // ALFA: registered by CNPJ and state registration, with a service
        // order in each of two import batches; BETA: no service order.
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, NOME_FANTASIA, INSCRICAO, "
            "END_LOGRAD_TIPO, END_LOGRAD_NOME, END_NUMERO, END_BAIRRO, END_MUNICIPIO, END_UF) VALUES (1, "
            "12345678000190, 0, 0, 'ALFA COMERCIO LTDA', 'ALFA', 240000019, 'RUA', 'DO SOL', '10', 'CENTRO', "
            "'MACEIO', 'AL')");
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, NOME_FANTASIA, INSCRICAO, "
            "END_LOGRAD_TIPO, END_LOGRAD_NOME, END_BAIRRO, END_MUNICIPIO, END_UF) VALUES (2, 98765432000110, 0, 0, "
            "'BETA INDUSTRIA SA', 'BETA', 240000027, 'AV', 'BRASIL', 'FAROL', 'ARAPIRACA', 'AL')");
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
            "VALUES (101, '2021-03-10', '2019-01-01', '2019-12-31', 1)");
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_1 (NUMERO, DATA, PERIODO_INI, PERIODO_FIM, CODIGOIMP) "
            "VALUES (202, '2022-04-11', '2020-01-01', '2020-12-31', 2)");
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, DATA, CODIGOIMP) VALUES (101, '2021-03-15', 1)");
        Sql("INSERT INTO OS_ORDEM_DE_SERVICO_2 (NUMERO, DATA, CODIGOIMP) VALUES (202, '2022-04-20', 2)");
        Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (101, 240000019, 1)");
        Sql("INSERT INTO OS_CONTRIB_OS (OS, INSCRICAO, CODIGOIMP) VALUES (202, 240000019, 2)");
        Sql("INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (501, 'CARLA SOUZA', 'AFRE')");
        Sql("INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (502, 'DAVI LIMA', 'AUDITOR')");
        // Action 10 names ALFA by its CNPJ, action 20 names BETA by its
        // state registration.
        Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO, OBSERVACOES, SITUACAO_DTE, CONTROLE) "
            "VALUES (10, 12345678000190, 'FISCALIZACAO ALFA', 'exercicios 2019 e 2020', 'S', 7)");
        Sql("INSERT INTO AA0360_ACOESFISCAIS (CODIGO, CODCONTRIB, DESCRICAO, SITUACAO_DTE) "
            "VALUES (20, 240000027, 'FISCALIZACAO BETA', 'N')");
        Sql("SET GENERATOR GEN_AA0360_ACOESFISCAIS TO 20");

        FrCadastrosApl = new TFrCadastrosApl;
        FrCadastrosApl2 = new TFrCadastrosApl2;
        w = std::make_unique<TFrAcoesFiscais>();
    }
    void TearDown() override {
        w.reset();
        delete FrCadastrosApl;
        FrCadastrosApl = nullptr;
        delete FrCadastrosApl2;
        FrCadastrosApl2 = nullptr;
        delete FrConsultaApl;
        FrConsultaApl = nullptr;
        RegisterTest::TearDown();
    }

    // The columns of the rows a query gives, "|" between columns, one text
    // per row.
    QStringList Linhas(const QString& select, const QString& colunas) {
        QStringList r;
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(select);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (const QString& nome : colunas.split(' ')) c << q.FieldByName(nome).AsString();
            r << c.join('|');
        }
        q.Close();
        return r;
    }
    QString Acoes() {
        return Linhas("SELECT * FROM AA0360_ACOESFISCAIS ORDER BY CODIGO",
                      "CODIGO CODCONTRIB DESCRICAO OBSERVACOES SITUACAO_DTE CONTROLE")
            .join(" / ");
    }
    // One column of every row of a grid, from its first row; the grid comes
    // back to its row.
    static QStringList Lista(ui::DBGrid* g, const char* coluna) {
        QStringList r;
        fb::Query* q = g->DataSet();
        if (!q || !q->Active()) return r;
        const int linha = q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString();
        if (linha > 0 && !q->IsEmpty()) q->setRecNo(linha);
        return r;
    }
    // The column at the grid's current row.
    static QString Campo(ui::DBGrid* g, const char* coluna) {
        fb::Query* q = g->DataSet();
        return q && q->Active() && !q->Eof() ? std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString() : QString();
    }
    static void VaiPara(ui::DBGrid* g, const char* coluna, const QString& valor) {
        fb::Query* q = g->DataSet();
        ASSERT_TRUE(q && q->Active());
        for (q->First(); !q->Eof(); q->Next())
            if (std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString() == valor) return;
        FAIL() << "linha " << valor.toStdString() << " ausente";
    }
    static void Digita(QWidget* caixa, const QString& texto) { TFrAcoesFiscais::PoeTexto(caixa, texto); }
    static QString Texto(const QWidget* caixa) { return TFrAcoesFiscais::TextoCaixa(caixa); }
    QStringList LabelsContrib() const {
        QStringList r;
        for (QLabel* l : w->LabelsContrib) r << l->text();
        return r;
    }
    // The register list in the association mode (0 by CNPJ, 1 by state
    // registration).
    void AbreCadastro(int associacao = 0) {
        (associacao == 0 ? w->RadioCnpj : w->RadioInscricao)->setChecked(true);
        w->BitBtn1Click();
    }
    // The data page of an action opened from the register list.
    void AbreAcao(int codigo) {
        AbreCadastro();
        VaiPara(w->DBGrid1, "CODIGO", QString::number(codigo));
        w->DBGrid1DblClick();
    }
    // The new taxpayer register's picker: the row of that CNPJ double-
    // clicked, or closed unconfirmed when the CNPJ is empty.
    void EscolheContribuinte(const QString& cnpj) {
        TFrCadastrosApl2* j = FrCadastrosApl2;
        j->MostraModal = [j, cnpj] {
            j->setResult(0);
            if (cnpj.isEmpty()) {
                j->done(2);
            } else {
                VaiPara(j->DBGrid1, "CNPJ", cnpj);
                emit j->DBGrid1->doubleClicked(j->DBGrid1->currentIndex());
            }
            return j->result();
        };
    }
    // A register window's picker: the row of the grid whose column holds the
    // value, double-clicked.
    void EscolheNoCadastro(ui::DBGrid* grade, const char* coluna, const QString& valor) {
        FrCadastrosApl->MostraModal = [=] {
            FrCadastrosApl->setResult(0);
            VaiPara(grade, coluna, valor);
            emit grade->doubleClicked(grade->currentIndex());
            return FrCadastrosApl->result();
        };
    }
    // The notices picker: the rows of those codes marked and confirmed,
    // then depois; no codes: closed unconfirmed.
    void EscolheDocumentos(const QList<int>& codigos, std::function<void()> depois = {}) {
        TFrConsultaApl& j = FrConsultaAplJanela();
        j.MostraModal = [&j, codigos, depois] {
            j.setResult(0);
            if (codigos.isEmpty()) return 0;
            ui::DBGrid* g = j.Grade(15);
            fb::Query& q = *g->dataSource()->DataSet();
            for (int c : codigos) {
                EXPECT_TRUE(q.Locate(QStringLiteral("CODIGO"), c)) << c;
                g->setCurrentRowSelected(true);
            }
            j.BotaoSeleciona(15)->click();
            if (depois) depois();
            return j.result();
        };
    }

    std::unique_ptr<TFrAcoesFiscais> w;
};
