#pragma once

// The intimation window on a temporary application database holding the
// built-in document tree, with the register window, the application query
// window and the audit selection window behind its pickers, each answered
// by a script the test gives.

#include "RegisterFixture.h"

#include "queries/TFrConsultaApl.h"
#include "audit/TFrSelServico.h"
#include "inspections/TFrAaIntima.h"
#include "registers/TFrCadastrosApl.h"
#include "seed/Preenchecadaadocgrupo.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

class IntimacaoJanela : public RegisterTest {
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
        FrCadastrosApl = new TFrCadastrosApl;
        w = std::make_unique<TFrAaIntima>();
    }
    void TearDown() override {
        w.reset();
        delete FrCadastrosApl;
        FrCadastrosApl = nullptr;
        delete FrConsultaApl;
        FrConsultaApl = nullptr;
        delete FrSelServico;
        FrSelServico = nullptr;
        RegisterTest::TearDown();
    }

    // An intimation row; the other columns stay NULL.
    void Intimacao(int codigo, const QString& colunas = QString(), const QString& valores = QString()) {
        Sql(QStringLiteral("INSERT INTO AA_INTIMA_CAD10_CAD (CODIGO") + (colunas.isEmpty() ? QString() : ", " + colunas) +
            ") VALUES (" + QString::number(codigo) + (valores.isEmpty() ? QString() : ", " + valores) + ")");
    }
    void Item(int codigo, int intimacao, const QString& doc, const QString& ordem, const QString& complemento = "NULL",
              const QString& controle = "NULL") {
        Sql(QStringLiteral("INSERT INTO AA_INTIMA_CAD11_ITENS (CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO, ORDEM, "
                           "COMPLEMENTO, CONTROLE) VALUES (%1, %2, %3, %4, %5, %6)")
                .arg(codigo)
                .arg(intimacao)
                .arg(doc, ordem, complemento, controle));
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
    static QStringList Lista(ui::DBGrid* g, const char* coluna) {
        QStringList r;
        fb::Query* q = g->DataSet();
        if (!q || !q->Active()) return r;
        const int linha = q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) r << std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString();
        if (linha > 0 && !q->IsEmpty()) q->setRecNo(linha);
        return r;
    }
    static void VaiPara(ui::DBGrid* g, const char* coluna, const QString& valor) {
        fb::Query* q = g->DataSet();
        ASSERT_TRUE(q && q->Active());
        for (q->First(); !q->Eof(); q->Next())
            if (std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString() == valor) return;
        FAIL() << "linha " << valor.toStdString() << " ausente";
    }
    // Marks the rows of the grid whose column holds one of the values.
    static void Marca(ui::DBGrid* g, const char* coluna, const QStringList& valores) {
        fb::Query* q = g->DataSet();
        ASSERT_TRUE(q && q->Active());
        for (q->First(); !q->Eof(); q->Next())
            if (valores.contains(std::as_const(*q).FieldByName(QLatin1String(coluna)).AsString()))
                g->setCurrentRowSelected(true);
    }
    // Opens the items page of an intimation of the list.
    void AbreItens(int intimacao) {
        w->MostraIntimacoes(QString());
        VaiPara(w->DBGrid1, "CODIGO", QString::number(intimacao));
        w->DBGrid1DblClick();
    }
    // The register window's picker answered by the script: it chooses the
    // row of the grid whose column holds the value, or closes unconfirmed
    // with an empty value.
    void EscolheNoCadastro(ui::DBGrid* grade, const char* coluna, const QString& valor) {
        FrCadastrosApl->MostraModal = [=] {
            FrCadastrosApl->setResult(0);
            if (valor.isEmpty()) {
                FrCadastrosApl->done(2);
            } else {
                VaiPara(grade, coluna, valor);
                emit grade->doubleClicked(grade->currentIndex());
            }
            return FrCadastrosApl->result();
        };
    }
    // The document list of the application query window: marks the codes
    // and confirms, or closes with no choice when cancela is set.
    void EscolheDocumentos(const QStringList& codigos, bool cancela = false) {
        TFrConsultaApl& j = FrConsultaAplJanela();
        j.MostraModal = [&j, codigos, cancela] {
            if (cancela) {
                j.findChild<QPushButton*>(QStringLiteral("BtRetorna7"))->click();
                return j.result();
            }
            Marca(j.Grade(7), "CODIGO", codigos);
            j.BotaoSeleciona(7)->click();
            return j.result();
        };
    }
    QString Edit(const char* coluna) { return w->EditIntimacao(coluna)->text(); }

    std::unique_ptr<TFrAaIntima> w;
};
