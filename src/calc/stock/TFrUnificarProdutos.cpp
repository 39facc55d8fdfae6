#include "calc/stock/TFrUnificarProdutos.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "calc/stock/TFrEstoquesComum.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QVBoxLayout>

TFrUnificarProdutos* FrUnificarProdutos = nullptr;
TFrUnificarProdutos& FrUnificarProdutosJanela() { return JanelaSobDemanda(FrUnificarProdutos); }

using estoques::Dm;
using inicial::Botao;
using namespace Geralbrevanton;

QStringList UnificaProdutos(const QString& destino, const QString& origens,
                            const std::function<void(const QStringList&)>& aoPerguntar) {
    static const QRegularExpression codigo(QStringLiteral("^\\s*\\d{1,18}\\s*$"));
    static const QRegularExpression lista(QStringLiteral("^\\s*\\d{1,18}(\\s*,\\s*\\d{1,18})*\\s*$"));
    if (destino.trimmed().isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("faltou definir o produto destinatário da unificação: nada foi alterado"));
    if (!codigo.match(destino).hasMatch())
        throw Rotinasgerais::Erro(QStringLiteral("código do produto destinatário inválido (") + destino +
                                  QStringLiteral("): nada foi alterado"));
    if (!lista.match(origens).hasMatch())
        throw Rotinasgerais::Erro(QStringLiteral("lista de produtos de origem vazia ou inválida (") + origens +
                                  QStringLiteral("): nada foi alterado"));
    const QString d = destino.trimmed();
    const struct {
        const QString& tabela;
        const char* coluna;
    } tabelas[] = {{AUD_SAI001_ITENS, "CODPRODSERV"},
                   {AUD_ENT001_ITENS, "CODPRODSERV"},
                   {AUD021_ESTQITENS, "CODPRODSERV"},
                   {AUD052_ECF_CUPONS_PROD, "CODPRODSERV"},
                   {AUD_12_VINC_PROD, "CODPROD"}};
    QStringList perguntados;
    QList<QStringList> confirmados;
    for (const auto& t : tabelas) {
        const QString coluna = QLatin1String(t.coluna);
        const QStringList linhas{QStringLiteral("UPDATE ") + t.tabela, QStringLiteral("SET ") + coluna + QStringLiteral(" = ") + d,
                                 QStringLiteral("WHERE ") + coluna + QStringLiteral(" IN ( ") + origens + QStringLiteral(" )")};
        const QString texto = linhas.join(QLatin1Char('\n'));
        perguntados << texto;
        if (Rotinasgerais::Pergunta(texto)) confirmados << linhas;
    }
    if (aoPerguntar) aoPerguntar(perguntados);
    if (confirmados.isEmpty()) return perguntados;
    Tdmarquivos& dm = Dm();
    try {
        dm.Unidade([&] {
            for (const QStringList& c : confirmados) dm.ComandoNaUnidade(c);
        });
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA UnificaProdutos: ") + consulta::TextoDoErro(e) +
                                  QStringLiteral("\nnenhum produto foi unificado"));
    }
    return perguntados;
}

TFrUnificarProdutos::TFrUnificarProdutos(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrUnificarProdutos"));
    auto* raiz = new QVBoxLayout(this);
    LabelServico = inicial::Titulo(this, QString());
    raiz->addWidget(LabelServico);
    Label2 = new QLabel(QStringLiteral("UNIFICAÇÃO DE PRODUTOS"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    raiz->addWidget(Label2);
    PageControl1 = estoques::Paginas(this, "PageControl1");
    raiz->addWidget(PageControl1, 1);
    QWidget* pagina = estoques::Pagina(PageControl1, "TabSheet1");
    estoques::Pagina(PageControl1, "TabSheet2");
    auto* l = new QVBoxLayout(pagina);

    BitBtn1 = Botao(pagina, QStringLiteral("BitBtn1"), QStringLiteral("&Retornar"));
    auto* grupo = new QGroupBox(QStringLiteral("  PRODUTO UNIFICADOR "), pagina);
    grupo->setObjectName(QStringLiteral("GroupBoxUnificador"));
    auto* g = new QGridLayout(grupo);
    for (int i = 0; i < 8; ++i) {
        auto* r = new QLabel(grupo);
        r->setObjectName(QStringLiteral("LabelDestino_%1").arg(i));
        g->addWidget(r, i / 2, i % 2);
        LabelsDestino << r;
    }
    Button1 = Botao(grupo, QStringLiteral("Button1"), QStringLiteral("Obtem produto"));
    g->addWidget(Button1, 4, 0, Qt::AlignLeft);
    Button2 = Botao(pagina, QStringLiteral("Button2"), QStringLiteral("UNIFICA"));
    auto* topo = new QHBoxLayout;
    topo->addWidget(BitBtn1, 0, Qt::AlignTop);
    topo->addWidget(grupo, 1);
    topo->addWidget(Button2, 0, Qt::AlignTop);
    l->addLayout(topo);
    DBGrid1 = estoques::Grade(pagina, "DBGrid1", false);
    l->addWidget(DBGrid1, 2);
    l->addWidget(new QLabel(QStringLiteral("PRODUTOS DE FORNECEDORES VINCULADOS AOS PRODUTOS ACIMA (PRODUTOS-VÍNCULOS)"), pagina));
    DBGrid2 = estoques::Grade(pagina, "DBGrid2", false);
    l->addWidget(DBGrid2, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    raiz->addWidget(StatusBar1);
    Rotinasgerais::EscondeAbas(PageControl1);

    const std::pair<QPushButton*, void (TFrUnificarProdutos::*)()> acoes[] = {
        {BitBtn1, &TFrUnificarProdutos::BitBtn1Click},
        {Button1, &TFrUnificarProdutos::Button1Click},
        {Button2, &TFrUnificarProdutos::Button2Click}};
    for (const auto& [b, acao] : acoes) {
        auto a = acao;
        connect(b, &QAbstractButton::clicked, this, [this, a] { janela::Protege([this, a] { (this->*a)(); }); });
    }
    MostraModal = [this] { return exec(); };
}

void TFrUnificarProdutos::showEvent(QShowEvent* e) {
    setWindowTitle(Rotinasgerais::TextoVersao());
    LabelServico->setText(text::TextoParaJanela(servico.TextoServico()));
    StatusBar1->showMessage(text::TextoParaJanela(Dm().NomeServidor() + QStringLiteral("  |  ") + Dm().NomeBancoDeDados()));
    QDialog::showEvent(e);
}

void TFrUnificarProdutos::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        BitBtn1Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TFrUnificarProdutos::Execute(const QString& origens) {
    Origens = origens;
    MostraProdutos();
    Destino.Limpa();
    LimpaProdutoDestino();
    setResult(QDialog::Rejected);
    const bool ok = MostraModal() == QDialog::Accepted;
    Dm().LiberaGrade(DBGrid1);
    Dm().LiberaGrade(DBGrid2);
    return ok;
}

void TFrUnificarProdutos::MostraProdutos() {
    MostraProdutosOrigem();
    MostraVinculosOrigem();
    PageControl1->setActivePageIndex(0);
}

void TFrUnificarProdutos::MostraProdutosOrigem() {
    Tdmarquivos& dm = Dm();
    dm.LiberaGrade(DBGrid1);
    DBGrid1->setDataSource(dm.AbreFiltraProdutos(Origens, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid1, 300);
}

void TFrUnificarProdutos::MostraVinculosOrigem() {
    Tdmarquivos& dm = Dm();
    dm.LiberaGrade(DBGrid2);
    DBGrid2->setDataSource(dm.AudUnifProd_Vinculos(Origens, QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid2, 300);
}

void TFrUnificarProdutos::LimpaProdutoDestino() {
    for (QLabel* l : LabelsDestino) l->clear();
}

void TFrUnificarProdutos::ExibeProdutoDestino() {
    const TInfCadProd& p = Destino;
    const QStringList textos{QStringLiteral("CÓDIGO DO PRODUTO: ") + QString::number(p.CODIGO),
                             QStringLiteral("DESCRIÇÃO: ") + p.DESCRICAO,
                             QStringLiteral("UNIDADE: ") + p.UNIDADE,
                             QStringLiteral("COD_CATEGORIA: ") + QString::number(p.COD_CATEGORIA),
                             QStringLiteral("NCM: ") + p.NCM,
                             QStringLiteral("COD_SUBGRUPO: ") + QString::number(p.COD_SUBGRUPO),
                             QStringLiteral("ESTOQUE: ") + p.ESTOQUE,
                             QStringLiteral("TX_CONV_UNID: ") + QString::number(static_cast<long long>(p.TX_CONV_UNID))};
    for (int i = 0; i < textos.size(); ++i) LabelsDestino[i]->setText(text::TextoParaJanela(textos[i]));
}

void TFrUnificarProdutos::Button1Click() {
    Destino.Limpa();
    LimpaProdutoDestino();
    Destino = FrCadProdJanela().SelecionaProduto();
    if (Destino.Pronto()) ExibeProdutoDestino();
}

void TFrUnificarProdutos::Button2Click() {
    if (!Destino.Pronto()) {
        Rotinasgerais::Aviso(
            QStringLiteral("faltou definir o produto destinatário da unificação. Favor clicar no botão [Obtem produto]"));
        return;
    }
    UnificaProdutos(QString::number(Destino.CODIGO), Origens);
    accept();
}

void TFrUnificarProdutos::BitBtn1Click() { reject(); }
