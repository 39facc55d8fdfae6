// The workbench's PHP pages: the edit-page definition and its page, the
// query-text export pages and the project file of the PHP page creator.

#include "common/CadastroPagina.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "fb/Query.h"
#include "text/BrFormat.h"
#include "text/Cp1252.h"
#include "tools/structure/metadata/Tdmarquivos.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/shell/IniArquivos.h"
#include "tools/structure/workbench/TFrInterbase.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "tools/structure/shell/ControlesPranchelo.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <optional>

namespace pranchelo {

namespace {

const QString kSecaoPhp = QStringLiteral("PHP");

QString Ajuste(const QString& chave, const QString& padrao) {
    if (IniArquivos) return IniArquivos->ReadString(kSecaoPhp, chave, padrao);
    return ini::IniFile(CaminhoArquivosCfg()).ReadString(kSecaoPhp, chave, padrao);
}

// The settings the pages leave to the installation.
QString PastaPaginasEdicao() { return Ajuste(QStringLiteral("PASTA_PAGINAS_EDICAO"), Rotinasgerais::DiretorioAplicacao()); }
QString PastaPaginasListagem() { return Ajuste(QStringLiteral("PASTA_PAGINAS_LISTAGEM"), Rotinasgerais::DiretorioAplicacao()); }
QString PastaCriadorPhp() { return Ajuste(QStringLiteral("PASTA_CRIADOR_PHP"), Rotinasgerais::DiretorioAplicacao()); }
QString PastaFirebirdProjeto() { return Ajuste(QStringLiteral("PASTA_FIREBIRD_PROJETO"), QString()); }
QString SenhaAdmProjeto() { return Ajuste(QStringLiteral("SENHA_ADM_PROJETO"), QString()); }

const QString& FiltroPaginaDados() {
    static const QString f = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)");
    return f;
}
const QString& FiltroPhp() {
    static const QString f = QStringLiteral("paginas php (*.php);;paginas html (*.html);;todos os arquivos (*.*)");
    return f;
}
const QString& FiltroSql() {
    static const QString f = QStringLiteral("arquivos sql (*.sql);;arquivos txt (*.txt);;todos os arquivos (*.*)");
    return f;
}

// A memo's lines where a line may hold a bare line feed: inside the memo
// that character shows as a line break within its line. A text the box
// cannot hold whole is shown in part, read-only, its lines kept with the
// box (ui::PoeLinhasLidas): LinhasDe gives them whole while the box holds
// what it showed, and refuses it once changed. A box read-only of its own
// stays so.
void PoeLinhas(QPlainTextEdit* memo, const QStringList& linhas) {
    QStringList l = linhas;
    for (QString& s : l) s.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const bool soLeitura = memo->isReadOnly() && ui::TextoInteiro(memo);
    ui::PoeLinhasLidas(memo, l);
    if (soLeitura) memo->setReadOnly(true);
}
QStringList LinhasDe(const QPlainTextEdit* memo) {
    if (!ui::TextoInteiro(memo)) {
        std::optional<QStringList> lidas = ui::LinhasDaCaixa(memo);
        if (!lidas) throw Rotinasgerais::Erro(ui::RecusaTextoCortado(QStringLiteral("gravado nem executado")));
        for (QString& s : *lidas) s.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return std::move(*lidas);
    }
    const QString t = memo->document()->toRawText();
    if (t.isEmpty()) return {};
    QStringList l = t.split(QChar::ParagraphSeparator);
    for (QString& s : l) s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return l;
}

QStringList LeArquivo(const QString& arquivo) {
    text::RelatorioLeitura leitura;
    return Rotinasgerais::LeLinhasTexto(arquivo, leitura);
}

QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}
void PoeItens(QListWidget* l, const QStringList& itens) {
    l->clear();
    l->addItems(text::ItensParaJanela(itens));
}

QList<QStringList> Celulas(const QTableWidget* g, int colunas) {
    QList<QStringList> r;
    for (int i = 1; i < g->rowCount(); ++i) {
        QStringList linha;
        for (int c = 0; c < colunas; ++c) linha << (g->item(i, c) ? g->item(i, c)->text() : QString());
        r << linha;
    }
    return r;
}
void PoeCelulas(QTableWidget* g, const QList<QStringList>& linhas) {
    for (int i = 0; i < linhas.size() && i + 1 < g->rowCount(); ++i)
        for (int c = 0; c < linhas[i].size() && c < g->columnCount(); ++c)
            g->setItem(i + 1, c, new QTableWidgetItem(text::TextoParaJanela(linhas[i][c])));
}
QTableWidget* GradeTexto(QWidget* pai, const char* nome, int colunas, int linhas, const QStringList& titulos) {
    auto* g = new QTableWidget(linhas + 1, colunas, pai);
    g->setObjectName(QLatin1String(nome));
    g->horizontalHeader()->hide();
    for (int c = 0; c < colunas; ++c) g->setItem(0, c, new QTableWidgetItem(text::TextoParaJanela(titulos.value(c))));
    return g;
}

QLineEdit* Caixa(QWidget* pai, const char* nome, const QString& texto = {}) {
    auto* e = new QLineEdit(texto, pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}
QPlainTextEdit* Memo(QWidget* pai, const char* nome) {
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QLatin1String(nome));
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}
QListWidget* Lista(QWidget* pai, const char* nome) {
    auto* l = new QListWidget(pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}
QWidget* Pagina(ui::PageControl* pc, const char* nome, const QString& legenda) {
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    pc->addPage(p, legenda);
    return p;
}
QLabel* Rotulo(const QString& texto, QWidget* campo) {
    auto* l = new QLabel(texto);
    l->setBuddy(campo);
    return l;
}

// The file name of a database path: the text after its last separator ("/"
// or "\\") or after the colon of a server's name.
QString ParteNome(const QString& caminho) {
    const QString nome = NomeArquivoCaminho(caminho);
    return nome.mid(nome.lastIndexOf(QLatin1Char(':')) + 1);
}

}  // namespace

void TFrInterbase::constroiPaginasPhp(ui::PageControl* interno) {
    // ---- "Edita Tabelas Site Php"
    QWidget* site = Pagina(interno, "TabEditaTabelasPhp", QStringLiteral("Edita Tabelas Site Php"));
    auto* vs = new QVBoxLayout(site);
    auto* config = new QGroupBox(QStringLiteral(" Configuração "), site);
    auto* lc = new QHBoxLayout(config);
    Button17 = Botao(config, "Button17", QStringLiteral("Salva"));
    Button18 = Botao(config, "Button18", QStringLiteral("Le"));
    lc->addWidget(Button17);
    lc->addWidget(Button18);
    lc->addStretch();
    vs->addWidget(config);
    PageControl12 = new ui::PageControl(site);
    PageControl12->setObjectName(QStringLiteral("PageControl12"));
    vs->addWidget(PageControl12, 1);

    QWidget* dados = Pagina(PageControl12, "TabDadosPagina", QStringLiteral("DADOS DA PAGINA"));
    {
        auto* l = new QHBoxLayout(dados);
        auto* campos = new QVBoxLayout;
        ListBox16 = Lista(dados, "ListBox16");
        ListBox16->setSelectionMode(QAbstractItemView::MultiSelection);
        BitBtn29 = Botao(dados, "BitBtn29", QStringLiteral("Mostrar Campos"));
        Button15 = Botao(dados, "Button15", QStringLiteral("todos"));
        Button16 = Botao(dados, "Button16", QStringLiteral("Nenhum"));
        campos->addWidget(BitBtn29);
        campos->addWidget(Rotulo(QStringLiteral("Campos"), ListBox16));
        campos->addWidget(ListBox16, 1);
        campos->addWidget(Button15);
        campos->addWidget(Button16);
        l->addLayout(campos);
        auto* copia = new QVBoxLayout;
        BitBtn30 = Botao(dados, "BitBtn30", QStringLiteral("edita >>>"));
        BitBtn31 = Botao(dados, "BitBtn31", QStringLiteral("exibe >>>"));
        BitBtn41 = Botao(dados, "BitBtn41", QStringLiteral("cpos vlrs >>"));
        for (QWidget* w : {static_cast<QWidget*>(BitBtn30), static_cast<QWidget*>(BitBtn31), static_cast<QWidget*>(BitBtn41)})
            copia->addWidget(w);
        copia->addStretch();
        l->addLayout(copia);
        const struct {
            QListWidget** lista;
            const char* nome;
            const char* rotulo;
            QPushButton** apaga;
            const char* nomeApaga;
        } alvos[] = {{&ListBox14, "ListBox14", "Edita", &BitBtn32, "BitBtn32"},
                     {&ListBox15, "ListBox15", "exibe", &BitBtn33, "BitBtn33"},
                     {&ListBox17, "ListBox17", "campos de valores", &BitBtn40, "BitBtn40"}};
        for (const auto& a : alvos) {
            auto* c = new QVBoxLayout;
            *a.lista = Lista(dados, a.nome);
            *a.apaga = Botao(dados, a.nomeApaga, QStringLiteral("Apaga"));
            c->addWidget(Rotulo(QString::fromUtf8(a.rotulo), *a.lista));
            c->addWidget(*a.apaga);
            c->addWidget(*a.lista, 1);
            l->addLayout(c);
            QListWidget* lista = *a.lista;
            connect(*a.apaga, &QPushButton::clicked, this, [lista] { lista->clear(); });
        }
        auto* f = new QFormLayout;
        Edit16 = Caixa(dados, "Edit16", QStringLiteral("index.php"));
        Edit17 = Caixa(dados, "Edit17", QStringLiteral("index.php"));
        Edit18 = Caixa(dados, "Edit18", QStringLiteral("index.php"));
        f->addRow(Rotulo(QStringLiteral("Titulo"), Edit16), Edit16);
        f->addRow(Rotulo(QStringLiteral("Cabeçalho da Página"), Edit17), Edit17);
        f->addRow(Rotulo(QStringLiteral("Link Voltar"), Edit18), Edit18);
        auto* links = new QGroupBox(QStringLiteral(" Links"), dados);
        auto* ll = new QVBoxLayout(links);
        Edit23 = Caixa(links, "Edit23");
        Edit24 = Caixa(links, "Edit24");
        BitBtn39 = Botao(links, "BitBtn39", QStringLiteral("<<<"));
        auto* le = new QHBoxLayout;
        le->addWidget(Rotulo(QStringLiteral("Página"), Edit23));
        le->addWidget(Edit23);
        le->addWidget(Rotulo(QStringLiteral("Descrição"), Edit24));
        le->addWidget(Edit24);
        le->addWidget(BitBtn39);
        ll->addLayout(le);
        CheckListBox3 = Lista(links, "CheckListBox3");
        ll->addWidget(Rotulo(QStringLiteral("Links da página"), CheckListBox3));
        ll->addWidget(CheckListBox3, 1);
        for (const QString& t : LinksPadraoPhp()) {
            auto* it = new QListWidgetItem(text::TextoParaJanela(t), CheckListBox3);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
        auto* direita = new QVBoxLayout;
        direita->addLayout(f);
        direita->addWidget(links, 1);
        l->addLayout(direita, 1);
        auto* del = new QShortcut(QKeySequence(Qt::Key_Delete), CheckListBox3);
        del->setContext(Qt::WidgetShortcut);
        connect(del, &QShortcut::activated, this, [this] { CheckListBox3KeyDown(46); });
        connect(CheckListBox3, &QListWidget::itemDoubleClicked, this, [this] { CheckListBox3DblClick(); });
    }
    QWidget* dados2 = Pagina(PageControl12, "TabDadosPagina2", QStringLiteral("DADOS DA PAGINA 2"));
    {
        auto* l = new QVBoxLayout(dados2);
        auto* g = new QGroupBox(QStringLiteral(" TABELAS SUBORDINADAS "), dados2);
        auto* lg = new QVBoxLayout(g);
        StringGrid4 = GradeTexto(g, "StringGrid4", 4, kLinhasSubordinadas,
                                 {QStringLiteral("TABELA SUBORDINADA"), QStringLiteral("CAMPO CHAVE PRIMARIA"),
                                  QStringLiteral("CAMPO CHAVE ESTRANGEIRA"), QStringLiteral("DESCRIÇÃO DA TABELA")});
        lg->addWidget(Rotulo(QStringLiteral("tabelas que impledem a exclusão de registros  caso tenham dados vinculados"), StringGrid4));
        lg->addWidget(StringGrid4);
        l->addWidget(g);
    }
    QWidget* dados3 = Pagina(PageControl12, "TabDadosPagina3", QStringLiteral("DADOS DA PAGINA 3"));
    {
        auto* l = new QVBoxLayout(dados3);
        auto* g = new QGroupBox(QStringLiteral(" TABELAS MESTRES  "), dados3);
        auto* lg = new QVBoxLayout(g);
        StringGrid5 = GradeTexto(g, "StringGrid5", 4, kLinhasMestres,
                                 {QStringLiteral("TABELA MESTRE"), QStringLiteral("CAMPO CHAVE PRIMARIA"),
                                  QStringLiteral("CAMPO CHAVE ESTRANGEIRA"), QStringLiteral("DESCRIÇÃO DA TABELA")});
        lg->addWidget(Rotulo(QStringLiteral("requerem integridade referencial nos casos de inclusão e alteração"), StringGrid5));
        lg->addWidget(StringGrid5);
        l->addWidget(g);
    }
    QWidget* dados4 = Pagina(PageControl12, "TabDadosPagina4", QStringLiteral("DADOS DA PAGINA 4"));
    {
        auto* l = new QVBoxLayout(dados4);
        auto* g = new QGroupBox(QStringLiteral(" Alternativas opcionais de retorno "), dados4);
        auto* lg = new QVBoxLayout(g);
        StringGrid6 = GradeTexto(g, "StringGrid6", 3, kLinhasRetornos, {});
        lg->addWidget(Rotulo(QStringLiteral(
            "definem as opções de retorno de acordo com o parametro [orig=]. Indique abaixo o valor do parametro e os "
            "correspondentes LINK  DE RETORNO e os parametros a serem passados para este"), StringGrid6));
        lg->addWidget(StringGrid6);
        Edit29 = Caixa(g, "Edit29", QStringLiteral("orig"));
        auto* f = new QFormLayout;
        f->addRow(Rotulo(QStringLiteral("Parametro"), Edit29), Edit29);
        lg->addLayout(f);
        l->addWidget(g);
        RadioGroup1 = new RadioGroup(QStringLiteral(" Tipo de Banco de Dados "),
                                     {QStringLiteral("da empresa"), QStringLiteral("da aplicação"), QStringLiteral("financeiro"),
                                      QStringLiteral("Adm Corvesta"), QStringLiteral("Fenzo Marvice"), QStringLiteral("outros")},
                                     dados4);
        RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
        RadioGroup1->setItemIndex(0);
        l->addWidget(RadioGroup1);
        BitBtn34 = Botao(dados4, "BitBtn34", QStringLiteral("CRIA TEXTO"));
        l->addWidget(BitBtn34, 0, Qt::AlignLeft);
    }
    QWidget* elabora = Pagina(PageControl12, "TabElaborarPagina", QStringLiteral("ELABORAR PÁGINA"));
    {
        auto* l = new QVBoxLayout(elabora);
        BitBtn35 = Botao(elabora, "BitBtn35", QStringLiteral("Salva"));
        Memo15 = Memo(elabora, "Memo15");
        l->addWidget(BitBtn35, 0, Qt::AlignLeft);
        l->addWidget(Memo15, 1);
    }
    PageControl12->setActivePageIndex(0);
    connect(BitBtn29, &QPushButton::clicked, this, [this] { BitBtn29Click(); });
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    connect(Button16, &QPushButton::clicked, this, [this] { Button16Click(); });
    connect(BitBtn30, &QPushButton::clicked, this, [this] { BitBtn30Click(); });
    connect(BitBtn31, &QPushButton::clicked, this, [this] { BitBtn31Click(); });
    connect(BitBtn41, &QPushButton::clicked, this, [this] { BitBtn41Click(); });
    connect(BitBtn39, &QPushButton::clicked, this, [this] { BitBtn39Click(); });
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
    connect(Button18, &QPushButton::clicked, this, [this] { Button18Click(); });
    connect(BitBtn34, &QPushButton::clicked, this, [this] { BitBtn34Click(); });
    connect(BitBtn35, &QPushButton::clicked, this, [this] { BitBtn35Click(); });

    // ---- "Exporta tudo PHP" and "Exporta tudo CPP"
    const auto subPagina = [&](const char* nome, const QString& legenda, QPlainTextEdit*& origem, const char* nomeOrigem,
                               QPlainTextEdit*& preparado, const char* nomePreparado, QLabel*& rotulo, const char* nomeRotulo,
                               QLineEdit*& recuo, const char* nomeRecuo, const QString& recuoPadrao, QPushButton*& le,
                               const char* nomeLe, QPushButton*& prepara, const char* nomePrepara) {
        QWidget* p = Pagina(interno, nome, legenda);
        auto* v = new QVBoxLayout(p);
        rotulo = new QLabel(QStringLiteral("Label2"), p);
        rotulo->setObjectName(QLatin1String(nomeRotulo));
        v->addWidget(rotulo);
        auto* abas = new ui::PageControl(p);
        v->addWidget(abas, 1);
        QWidget* o = Pagina(abas, "TabTextoOrigem", QStringLiteral("Texto Origem"));
        auto* lo = new QVBoxLayout(o);
        le = Botao(o, nomeLe, QStringLiteral("Le Texto"));
        origem = Memo(o, nomeOrigem);
        lo->addWidget(le, 0, Qt::AlignLeft);
        lo->addWidget(origem, 1);
        QWidget* pr = Pagina(abas, "TabTextoPreparado", QStringLiteral("texto Preparado"));
        auto* lp = new QVBoxLayout(pr);
        auto* barra = new QHBoxLayout;
        prepara = Botao(pr, nomePrepara, QStringLiteral("Prepara Texto"));
        recuo = Caixa(pr, nomeRecuo, recuoPadrao);
        barra->addWidget(prepara);
        barra->addWidget(Rotulo(QStringLiteral("Espaços a Endentar"), recuo));
        barra->addWidget(recuo);
        lp->addLayout(barra);
        preparado = Memo(pr, nomePreparado);
        preparado->setTabChangesFocus(false);
        lp->addWidget(preparado, 1);
        return std::make_pair(abas, barra);
    };
    auto [abasPhp, barraPhp] = subPagina("TabExportaPhp", QStringLiteral("Exporta tudo PHP"), Memo16, "Memo16", Memo17, "Memo17",
                                         Label44, "Label44", Edit19, "Edit19", QStringLiteral("4"), BitBtn36, "BitBtn36",
                                         BitBtn37, "BitBtn37");
    BitBtn38 = Botao(abasPhp, "BitBtn38", QStringLiteral("Salva Texto"));
    barraPhp->addWidget(BitBtn38);
    abasPhp->setActivePageIndex(0);
    auto [abasCpp, barraCpp] = subPagina("TabExportaCpp", QStringLiteral("Exporta tudo CPP"), Memo13, "Memo13", Memo12, "Memo12",
                                         Label32, "Label32", Edit11, "Edit11", QStringLiteral("8"), BitBtn24, "BitBtn24",
                                         BitBtn26, "BitBtn26");
    RadioButton19 = new QRadioButton(QStringLiteral("usar qqq->"), abasCpp);
    RadioButton19->setObjectName(QStringLiteral("RadioButton19"));
    RadioButton20 = new QRadioButton(QStringLiteral("usar st->"), abasCpp);
    RadioButton20->setObjectName(QStringLiteral("RadioButton20"));
    RadioButton19->setChecked(true);
    BitBtn25 = Botao(abasCpp, "BitBtn25", QStringLiteral("Selec. Tudo"));
    barraCpp->addWidget(RadioButton19);
    barraCpp->addWidget(RadioButton20);
    barraCpp->addWidget(BitBtn25);
    abasCpp->setActivePageIndex(1);
    connect(BitBtn36, &QPushButton::clicked, this, [this] { BitBtn36Click(); });
    connect(BitBtn37, &QPushButton::clicked, this, [this] { BitBtn37Click(); });
    connect(BitBtn38, &QPushButton::clicked, this, [this] { BitBtn38Click(); });
    connect(BitBtn24, &QPushButton::clicked, this, [this] { BitBtn24Click(); });
    connect(BitBtn26, &QPushButton::clicked, this, [this] { BitBtn26Click(); });
    connect(BitBtn25, &QPushButton::clicked, this, [this] { BitBtn25Click(); });
}

// ------------------------------------------------------------- definition

void TFrInterbase::PreencheListaCampos() {
    if (!tb.Active()) {
        ui::dialogs().Message(QStringLiteral("tabela não foi aberta"));
        return;
    }
    ListBox16->clear();
    for (int i = 0; i < tb.FieldCount(); ++i) ListBox16->addItem(text::TextoParaJanela(tb.FieldDefs(i).name));
    ListBox16->clearSelection();
    if (ListBox16->count() > 0) ListBox16->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void TFrInterbase::NovaDefinicaoPhp() {
    ListBox14->clear();
    ListBox15->clear();
    ListBox17->clear();
    Memo15->clear();
    Edit16->setText(TabelaAtual);
    Edit17->setText(QStringLiteral("Edita tabela ") + TabelaAtual);
}

DefinicaoPaginaPhp TFrInterbase::DefinicaoPhp() const {
    DefinicaoPaginaPhp d;
    d.Tabela = TabelaAtual;
    d.TabelaAberta = tb.Active() ? tb.TableName() : QString();
    d.Titulo = Edit16->text();
    d.Cabecalho = Edit17->text();
    d.LinkVoltar = Edit18->text();
    d.Parametro = Edit29->text();
    d.TipoBanco = RadioGroup1->ItemIndex();
    d.Edita = Itens(ListBox14);
    d.Exibe = Itens(ListBox15);
    d.Campos = Itens(ListBox16);
    d.Valores = Itens(ListBox17);
    d.Links.clear();
    for (int i = 0; i < CheckListBox3->count(); ++i)
        d.Links << LinkPaginaPhp{CheckListBox3->item(i)->text(), CheckListBox3->item(i)->checkState() == Qt::Checked};
    d.Subordinadas = Celulas(StringGrid4, 4);
    d.Mestres = Celulas(StringGrid5, 4);
    d.Retornos = Celulas(StringGrid6, 3);
    return d;
}

void TFrInterbase::MostraDefinicaoPhp(const DefinicaoPaginaPhp& d) {
    Edit16->setText(d.Titulo);
    Edit17->setText(d.Cabecalho);
    Edit18->setText(d.LinkVoltar);
    PoeItens(ListBox14, d.Edita);
    PoeItens(ListBox15, d.Exibe);
    PoeItens(ListBox16, d.Campos);
    PoeItens(ListBox17, d.Valores);
    CheckListBox3->clear();
    for (const LinkPaginaPhp& k : d.Links) {
        auto* it = new QListWidgetItem(text::TextoParaJanela(k.Texto), CheckListBox3);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(k.Marcado ? Qt::Checked : Qt::Unchecked);
    }
    PoeCelulas(StringGrid4, d.Subordinadas);
    PoeCelulas(StringGrid5, d.Mestres);
    PoeCelulas(StringGrid6, d.Retornos);
}

void TFrInterbase::BitBtn29Click() { PreencheListaCampos(); }
void TFrInterbase::Button15Click() { ListBox16->selectAll(); }
void TFrInterbase::Button16Click() { ListBox16->clearSelection(); }

namespace {
void CopiaSelecionados(const QListWidget* origem, QListWidget* destino) {
    destino->clear();
    for (int i = 0; i < origem->count(); ++i)
        if (origem->item(i)->isSelected()) destino->addItem(text::TextoParaJanela(origem->item(i)->text()));
}
}  // namespace

void TFrInterbase::BitBtn30Click() { CopiaSelecionados(ListBox16, ListBox14); }
void TFrInterbase::BitBtn31Click() { CopiaSelecionados(ListBox16, ListBox15); }
void TFrInterbase::BitBtn41Click() { CopiaSelecionados(ListBox16, ListBox17); }

void TFrInterbase::BitBtn39Click() {
    auto* it = new QListWidgetItem(text::TextoParaJanela(Edit23->text() + QStringLiteral(" | ") + Edit24->text()),
                                   CheckListBox3);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
}

void TFrInterbase::CheckListBox3DblClick() {
    QListWidgetItem* it = CheckListBox3->currentItem();
    if (!it) return;
    QString pagina, descricao;
    SeparaLinkPhp(it->text(), pagina, descricao);
    Edit23->setText(pagina);
    Edit24->setText(descricao);
}

void TFrInterbase::CheckListBox3KeyDown(int tecla) {
    if (tecla != 46) return;
    QListWidgetItem* it = CheckListBox3->currentItem();
    if (!it) return;
    if (Rotinasgerais::Pergunta(QStringLiteral("deleta ") + it->text())) delete it;
}

void TFrInterbase::Button17Click() {
    const DefinicaoPaginaPhp d = DefinicaoPhp();
    // The file has no escape for the separator: a value holding it would be
    // read back into the wrong cells.
    const QString recusado = ValorComSeparador(d, Separador);
    if (!recusado.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("o valor [") + recusado + QStringLiteral("] contém o separador ") + Separador +
                              QStringLiteral(": retire-o antes de salvar"));
        return;
    }
    const QString escolhido =
        ui::dialogs().SaveFile(QStringLiteral("Salva"), Rotinasgerais::PastaTmp(), QString(), FiltroPaginaDados(),
                               QStringLiteral("txt"));
    if (escolhido.isEmpty()) return;
    Rotinasgerais::GravaLinhasTexto(escolhido, LinhasDefinicaoPhp(d, Separador));
    registros::MarcaPreenchido(Button17);
}

void TFrInterbase::Button18Click() {
    const QString escolhido = ui::dialogs().OpenFile(QStringLiteral("Le"), Rotinasgerais::PastaTmp(), FiltroPaginaDados());
    if (escolhido.isEmpty()) return;
    ArquivoDefinicaoPhp lido;
    QString erro;
    if (!LeArquivoDefinicaoPhp(escolhido, Separador.at(0), lido, &erro)) throw Rotinasgerais::Erro(erro);
    if (lido.Cabecalho.size() < 4) {
        ui::dialogs().Message(QStringLiteral("o arquivo ") + escolhido +
                              QStringLiteral(" não contém dados de página: tem menos de quatro linhas"));
        return;
    }
    // A refused line refuses the file: the window keeps what it shows.
    if (!lido.Recusas.isEmpty()) {
        ui::dialogs().Message(RecusaDefinicaoPhp(escolhido, lido));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("le dados anteriormente salvos para edição da tabela ") + lido.Cabecalho[0]))
        return;
    DefinicaoPaginaPhp d = DefinicaoPhp();
    PoeDefinicaoPhp(lido, d);
    MostraDefinicaoPhp(d);
    if (!lido.Aviso.isEmpty()) ui::dialogs().Message(lido.Aviso);
}

// -------------------------------------------------------------- edit page

void TFrInterbase::BitBtn34Click() {
    const DefinicaoPaginaPhp d = DefinicaoPhp();
    const QString recusa = ConfereDefinicaoPhp(d);
    if (!recusa.isEmpty()) {
        ui::dialogs().Message(recusa);
        return;
    }
    Memo15->clear();
    PoeLinhas(Memo15, PaginaEdicaoPhp(d));
    PageControl12->setActivePageIndex(PageControl12->ActivePageIndex() + 1);
}

void TFrInterbase::BitBtn35Click() {
    const QString escolhido =
        ui::dialogs().SaveFile(QStringLiteral("Salva"), PastaPaginasEdicao(), NomeArquivoPaginaPhp(TabelaAtual), FiltroPhp(),
                               QStringLiteral("php"));
    if (escolhido.isEmpty()) return;
    Rotinasgerais::GravaLinhasTexto(escolhido, LinhasDe(Memo15));
    registros::MarcaPreenchido(Memo15);
}

// ------------------------------------------------------ query-text pages

void TFrInterbase::BitBtn36Click() {
    const QString escolhido = ui::dialogs().OpenFile(QStringLiteral("Le Texto"), QString(), FiltroSql());
    if (escolhido.isEmpty()) return;
    const QStringList linhas = LeArquivo(escolhido);
    PoeLinhas(Memo16, linhas);
    Memo17->clear();
    Label44->setText(text::TextoParaJanela(escolhido));
}

void TFrInterbase::BitBtn37Click() {
    text::StrToInt(Edit19->text());
    PoeLinhas(Memo17, PaginaListagemPhp(LinhasDe(Memo16)));
}

void TFrInterbase::BitBtn38Click() {
    const QString escolhido =
        ui::dialogs().SaveFile(QStringLiteral("Salva Texto"), PastaPaginasListagem(), QStringLiteral("emp_cs_.php"), FiltroPhp(),
                               QStringLiteral("php"));
    if (escolhido.isEmpty()) return;
    Rotinasgerais::GravaLinhasTexto(escolhido, LinhasDe(Memo17));
    registros::MarcaPreenchido(Memo17);
}

void TFrInterbase::BitBtn24Click() {
    const QString escolhido = ui::dialogs().OpenFile(QStringLiteral("Le Texto"), QString(), FiltroSql());
    if (escolhido.isEmpty()) return;
    const QStringList linhas = LeArquivo(escolhido);
    PoeLinhas(Memo13, linhas);
    Memo12->clear();
    Label32->setText(text::TextoParaJanela(escolhido));
}

void TFrInterbase::BitBtn26Click() {
    const int n = text::StrToInt(Edit11->text());
    QStringList destino;
    Tdmarquivos::TextoCppConsulta(LinhasDe(Memo13), n, destino, RadioButton19->isChecked());
    PoeLinhas(Memo12, destino);
}

void TFrInterbase::BitBtn25Click() {
    Memo12->moveCursor(QTextCursor::Start);
    Memo12->selectAll();
    Memo12->setFocus();
}

// ------------------------------------------------------------ project file

void TFrInterbase::Button14Click() {
    const QString pasta = PastaCriadorPhp();
    const QString escolhido =
        ui::dialogs().SaveFile(QStringLiteral("Exporta p/tarvelo"), Rotinasgerais::ExisteDiretorio(pasta) ? pasta : QString(),
                               QString(), QStringLiteral("arquivos textos (*.txt);;todos os arquivos (*.*)"),
                               QStringLiteral("txt"));
    if (escolhido.isEmpty()) return;
    const QString& arquivo = escolhido;
    const QString banco = ParteNome(Edit2->text());
    const int ponto = banco.lastIndexOf(QLatin1Char('.'));
    QStringList selecionadas;
    for (int i = 0; i < ListBox1->count(); ++i)
        if (ListBox1->item(i)->isSelected()) selecionadas << ListBox1->item(i)->text();
    QStringList l{QStringLiteral("Projeto=") + (ponto >= 0 ? banco.left(ponto) : banco),
                  QStringLiteral("Arquivo=") + arquivo,
                  QStringLiteral("DirDbFirebird=") + PastaFirebirdProjeto(),
                  QStringLiteral("db=") + banco,
                  QStringLiteral("host=LOCALHOST"),
                  QStringLiteral("usuario=") + EdUsuario->text(),
                  QStringLiteral("senha=") + EdSenha->text(),
                  QStringLiteral("criadb=true"),
                  QStringLiteral("tipodb=2"),
                  QStringLiteral("usuarioadm=usuario"),
                  QStringLiteral("senhaadm=") + SenhaAdmProjeto(),
                  QStringLiteral("QuantTabelas=") + Rotinasgerais::Str(selecionadas.size())};
    fb::Query q(db, &tr);
    fb::Query tipo(db, &tr);
    tipo.SQL() << QStringLiteral("SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F")
               << QStringLiteral("ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE")
               << QStringLiteral("WHERE R.RDB$RELATION_NAME = :TABELA AND R.RDB$FIELD_NAME = :CAMPO");
    for (int n = 0; n < selecionadas.size(); ++n) {
        const QString& t = selecionadas[n];
        const QString N = Rotinasgerais::IntComZeros(n, 4);
        l << QStringLiteral("###dados de tabela") << N + QStringLiteral("tabela=") + t << N + QStringLiteral("db=")
          << N + QStringLiteral("host=") << N + QStringLiteral("usuario=") << N + QStringLiteral("senha=")
          << N + QStringLiteral("legenda=") + t << N + QStringLiteral("nome=") + t << N + QStringLiteral("tipo=Firebird")
          << N + QStringLiteral("criadb=false") << N + QStringLiteral("tabela_hierarquizada=false") << N + QStringLiteral("id=")
          << N + QStringLiteral("idpai=") << QString();
        q.Close();
        q.SQL().clear();
        q.SQL() << QStringLiteral("SELECT * FROM ") + t;
        q.Open();
        for (int i = 0; i < q.FieldCount(); ++i) {
            const fb::FieldDef& f = q.FieldDefs(i);
            tipo.Close();
            tipo.ParamByName(QStringLiteral("TABELA")).setAsString(t);
            tipo.ParamByName(QStringLiteral("CAMPO")).setAsString(f.origin.isEmpty() ? f.name : f.origin);
            tipo.Open();
            if (tipo.Eof())
                throw Rotinasgerais::Erro(QStringLiteral("campo ") + f.name + QStringLiteral(" da tabela ") + t +
                                          QStringLiteral(" não consta do catálogo"));
            const QString nomeTipo = AnsiStringTipoCampoIB(tipo.Fields(0).AsInteger());
            tipo.Close();
            const QStringList valores{f.name, f.name, nomeTipo, QString::number(f.size), QString(),
                                      f.nullable ? QStringLiteral("N") : QStringLiteral("S"), QStringLiteral("N"),
                                      QStringLiteral("N")};
            QStringList aspas;
            for (const QString& v : valores) aspas << QLatin1Char('"') + v + QLatin1Char('"');
            l << N + QStringLiteral("campo=") + aspas.join(QLatin1Char(','));
        }
        q.Close();
    }
    Rotinasgerais::GravaLinhasTexto(arquivo, l);
}

}  // namespace pranchelo
