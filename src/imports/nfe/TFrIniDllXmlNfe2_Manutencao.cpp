// The store maintenance of the NF-e XML import window: emptying and
// dropping every X table, each behind its questions and the maintenance
// access code and each all or nothing, and the list of the store's tables
// with the rows of one of them.

#include "imports/nfe/TFrIniDllXmlNfe2.h"

#include "common/RotuloCaminho.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrPergunta.h"
#include "common/QueryPool.h"
#include "imports/nfe/TInfCmdSqlProcView2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The access code of the maintenance, asked through the store's prompt.
bool CodigoManutencaoConfere() {
    if (FrDlgXmlSenha) return AcessoManutencaoLiberado(FrDlgXmlSenha);
    TFrDlgXmlSenha prompt;
    return AcessoManutencaoLiberado(&prompt);
}

void MostraFalha(const QString& texto) { ui::dialogs().Message(texto, QStringLiteral("ERRO"), ui::Dialogs::Icon::Error); }

}  // namespace

int TFrIniDllXmlNfe2::ObtemTabelasXml(QStringList& lista) { return Dmxmlfb2().ListaTabelasXml(lista); }

void TFrIniDllXmlNfe2::Button12Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("esvazia todas as tabelas xml´s deste banco de dados"))) return;
    if (!CodigoManutencaoConfere()) return;
    QStringList tabelas;
    ObtemTabelasXml(tabelas);
    Tdmxmlfb2& xml = Dmxmlfb2();
    xml.ConfirmaTransacao();
    // Every table in one transaction: a failure leaves every row in place.
    fb::Transaction t(xml.db);
    try {
        t.StartTransaction();
        fb::Query c(xml.db, &t);
        for (const QString& tabela : tabelas) {
            if (!Rotinasfirebird::ExisteTabela(c, tabela)) continue;
            c.Close();
            c.setSql(QStringLiteral("delete from ") + tabela);
            c.ExecSQL();
            c.Close();
        }
        t.Commit();
    } catch (const std::exception& e) {
        try {
            if (t.InTransaction()) t.Rollback();
        } catch (...) {
        }
        MostraFalha(QStringLiteral("as tabelas xml´s não foram esvaziadas: nada foi apagado\n") + consulta::TextoDoErro(e));
        return;
    }
    ui::dialogs().Message(QStringLiteral("Ok. dados apagados das tabelas xml´s"));
}

void TFrIniDllXmlNfe2::Button23Click() {
    for (const QString& pergunta :
         {QStringLiteral("EXCLUI TODAS AS TABELAS XML´S DESTE BANCO DE DADOS"), QStringLiteral("TEM CERTEZA DISSO"),
          QStringLiteral("CUIDADO! Esta operação excluirá completamente as tabelas com os dados dos XML´s importados. "
                         "TEM CERTEZA DISSO")})
        if (!Rotinasgerais::Pergunta(pergunta)) return;
    if (!CodigoManutencaoConfere()) return;
    QStringList tabelas;
    ObtemTabelasXml(tabelas);
    Tdmxmlfb2& xml = Dmxmlfb2();
    // The store's own statements would keep its tables in use: the grids of
    // this window give their queries back and the store is closed; the drop
    // runs on a connection of its own.
    xml.LiberaGrade(DBGrid30);
    xml.LiberaGrade(DBGrid31);
    const fb::ConnectParams params = xml.db.params();
    xml.FechaBancoDeDados();
    QString falha;
    {
        fb::Database db(params);
        try {
            db.Open();
            fb::Transaction& t = db.DefaultTransaction();
            t.StartTransaction();
            fb::Query c(db, &t);
            auto executa = [&c](const QString& sql) {
                c.Close();
                c.setSql(sql);
                c.ExecSQL();
                c.Close();
            };
            // The store's views first: they depend on its tables.
            for (TInfCmdSqlProcView2* v : {&ViewProdsXml(), &ViewIcmsProdsXml(), &ViewNotasXml()})
                if (Rotinasfirebird::ExisteView(c, v->Nome)) executa(QStringLiteral("drop view ") + v->Nome);
            for (const QString& tabela : tabelas) {
                if (Rotinasfirebird::ExisteProcedure(c, QStringLiteral("PROC_GEN_") + tabela))
                    executa(QStringLiteral("drop procedure PROC_GEN_") + tabela);
                // The note codes go on from where they were: the audit's
                // notes keep the codes of the notes they came from.
                if (QStringLiteral("GEN_") + tabela != NomeGeradorNotas() &&
                    Rotinasfirebird::ExisteGenerator(c, QStringLiteral("GEN_") + tabela))
                    executa(QStringLiteral("drop sequence GEN_") + tabela);
                if (Rotinasfirebird::ExisteTabela(c, tabela)) executa(QStringLiteral("drop table ") + tabela);
            }
            t.Commit();
        } catch (const std::exception& e) {
            falha = consulta::TextoDoErro(e);
            try {
                if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Rollback();
            } catch (...) {
            }
        }
        try {
            if (db.Connected()) db.Close();
        } catch (...) {
        }
    }
    // Opened again, the store gets back every table it lacks, empty, and
    // its views.
    xml.AbreBancoDeDados();
    if (!falha.isEmpty()) {
        MostraFalha(QStringLiteral("as tabelas xml´s não foram excluídas: nada foi alterado\n") + falha);
        return;
    }
    ui::dialogs().Message(QStringLiteral("tabelas xml´s excluidas"));
}

// ============================================================ table list

void TFrIniDllXmlNfe2::MontaPaginaTabelas() {
    TabSheet7 = new QWidget;
    TabSheet7->setObjectName(QStringLiteral("TabSheet7"));
    auto* lay = new QVBoxLayout(TabSheet7);
    PageControl7 = new ui::PageControl(TabSheet7);
    PageControl7->setObjectName(QStringLiteral("PageControl7"));
    lay->addWidget(PageControl7);

    TabSheet7_1 = new QWidget;
    TabSheet7_1->setObjectName(QStringLiteral("TabSheet7_1"));
    auto* l1 = new QVBoxLayout(TabSheet7_1);
    // The store's file: elided in the middle, whole in the tooltip.
    Label23 = new RotuloCaminho(TabSheet7_1);
    Label23->setObjectName(QStringLiteral("Label23"));
    Label24 = new QLabel(TabSheet7_1);
    Label24->setObjectName(QStringLiteral("Label24"));
    auto* rotuloLista = new QLabel(QStringLiteral("&tabelas do banco de dados:"), TabSheet7_1);
    ListBox4 = new QListWidget(TabSheet7_1);
    ListBox4->setObjectName(QStringLiteral("ListBox4"));
    rotuloLista->setBuddy(ListBox4);
    BitBtn12 = NovoBotao(TabSheet7_1, QStringLiteral("BitBtn12"), QStringLiteral("&Retornar"));
    l1->addWidget(Label23);
    l1->addWidget(Label24);
    l1->addWidget(rotuloLista);
    l1->addWidget(ListBox4, 1);
    auto* b1 = new QHBoxLayout;
    b1->addStretch();
    b1->addWidget(BitBtn12);
    l1->addLayout(b1);
    PageControl7->addPage(TabSheet7_1, QStringLiteral("     TABELAS     "));

    TabSheet7_2 = new QWidget;
    TabSheet7_2->setObjectName(QStringLiteral("TabSheet7_2"));
    auto* l2 = new QVBoxLayout(TabSheet7_2);
    Label25 = new QLabel(TabSheet7_2);
    Label25->setObjectName(QStringLiteral("Label25"));
    DBGrid31 = new ui::DBGrid(TabSheet7_2);
    DBGrid31->setObjectName(QStringLiteral("DBGrid31"));
    Label25->setBuddy(DBGrid31);
    BitBtn13 = NovoBotao(TabSheet7_2, QStringLiteral("BitBtn13"), QStringLiteral("&Retornar"));
    l2->addWidget(Label25);
    l2->addWidget(DBGrid31, 1);
    auto* b2 = new QHBoxLayout;
    b2->addStretch();
    b2->addWidget(BitBtn13);
    l2->addLayout(b2);
    PageControl7->addPage(TabSheet7_2, QStringLiteral("     DADOS     "));
    Rotinasgerais::EscondeAbas(PageControl7);

    connect(ListBox4, &QListWidget::itemDoubleClicked, this, [this] { ListBox4DblClick(); });
    connect(BitBtn12, &QPushButton::clicked, this, [this] { BitBtn12Click(); });
    connect(BitBtn13, &QPushButton::clicked, this, [this] {
        Dmxmlfb2().LiberaGrade(DBGrid31);
        PageControl7->setActivePage(TabSheet7_1);
    });
    DefineRetornar(BitBtn12);
    DefineRetornar(BitBtn13);
    AdicionaPagina(TabSheet7, QStringLiteral("tabelas"));
    LigaBotaoPrincipal(QStringLiteral("Button12"), [this] { Button12Click(); });
    LigaBotaoPrincipal(QStringLiteral("Button23"), [this] { Button23Click(); });
    LigaBotaoPrincipal(QStringLiteral("Button24"), [this] { Button24Click(); });
}

void TFrIniDllXmlNfe2::Button24Click() {
    Tdmxmlfb2& xml = Dmxmlfb2();
    MostraPagina(TabSheet7);
    QStringList nomes;
    try {
        xml.ObtemNomesTabelas(nomes);
    } catch (const std::exception& e) {
        MostraFalha(consulta::TextoDoErro(e));
    }
    ListBox4->clear();
    ListBox4->addItems(text::ItensParaJanela(nomes));
    Label23->setText(text::TextoParaJanela(xml.NomeArquivoBanco()));
    Label24->setText(text::TextoParaJanela(xml.UsuarioBanco()));
    PageControl7->setActivePage(TabSheet7_1);
}

void TFrIniDllXmlNfe2::ListBox4DblClick() {
    QListWidgetItem* item = ListBox4->currentItem();
    if (!item || !item->isSelected()) {
        ui::dialogs().Message(QStringLiteral("nenhuma tabela selecionada"));
    } else {
        Tdmxmlfb2& xml = Dmxmlfb2();
        Label25->setText(text::TextoParaJanela(item->text()));
        xml.LiberaGrade(DBGrid31);
        try {
            DBGrid31->setDataSource(xml.AbreTabelaXml(item->text(), QString()));
            Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid31, 300);
        } catch (const std::exception& e) {
            MostraFalha(consulta::TextoDoErro(e));
        }
    }
    PageControl7->setActivePage(TabSheet7_2);
}

void TFrIniDllXmlNfe2::BitBtn12Click() { MostraPaginaPrincipal(); }
