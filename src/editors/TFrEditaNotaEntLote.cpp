// The note utilities of the entry-note editor: the batch SQL page, the item
// text import, the note data text export and the note duplication.
//
// The auditor's SQL runs through the script runner. An item import checks
// every line before it asks anything and writes the accepted lines in one
// unit; a duplication writes the new note and its items in one unit.

#include "editors/TFrEditaNotaEnt.h"

#include "records/Geralbrevanton.h"
#include "common/CadastroPagina.h"
#include "common/Rotinasfirebird.h"
#include "common/TFrInicialControles.h"
#include "common/TFrLocalizaColDBGrid.h"
#include "common/TFrMensBrevanton2.h"
#include "common/TFrPergunta.h"
#include "editors/TFrEditaNotaEntComum.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "records/TInfNotas.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorRegistros.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"
#include "text/EscritorArquivo.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

using editanotaent::Campo;
using editanotaent::Dm;
using editanotaent::LinhaAtual;
using inicial::Botao;
using inicial::Indisponivel;
using inicial::Titulo;
using namespace Geralbrevanton;

namespace {

const QString kFiltroTexto = QStringLiteral("arquivos texto (*.txt *.svc);;todos os arquivos (*.*)");

// The item lines of a note as the import page reads them, from a file or
// from its box: the product's code, the quantity, the unit value and the
// total, cut at commas, each number with a point before its decimals (the
// quantity in six places, the values in the two of their columns). An empty
// number is NULL, the product never; every line writes the four and no
// more (decimals after a comma would cut a value in two fields).
const text::LeiauteRegistros& LeiauteItens() {
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.separador = QLatin1Char(',');
        l.todosOsSeparadores = true;
        // Fields after the total (a unit, a note) are not read.
        l.camposAMais = true;
        l.campos = {text::CampoCodigo(QStringLiteral("código do produto"), 0),
                    text::CampoNumero(QStringLiteral("quantidade"), 6, true),
                    text::CampoNumero(QStringLiteral("valor unitário"), 2, true),
                    text::CampoNumero(QStringLiteral("valor total"), 2, true)};
        for (qsizetype k = 1; k < l.campos.size(); ++k) l.campos[k].decimal = QLatin1Char('.');
        return l;
    }();
    return leiaute;
}

// One item line as its statement takes it: the product's code and each
// number as its literal (NULL when empty).
struct ItemLido {
    int linha = 0;
    QStringList valores;
};

// The items of a reading. Every refused line (one the reading refused, or a
// number below zero) refuses the whole text, named: origem + the refusals.
QList<ItemLido> ItensDaLeitura(const text::RegistrosLidos& lido, const QString& origem) {
    QStringList recusas = lido.Recusas;
    QList<ItemLido> itens;
    const text::LeiauteRegistros& l = LeiauteItens();
    for (const text::Registro& r : lido.Registros) {
        ItemLido item{r.Linha(), {QString::number(r.Numero(0))}};
        for (int k = 1; k < int(l.campos.size()); ++k) {
            if (r.Numero(k) < 0) {
                recusas << QStringLiteral("linha ") + QString::number(r.Linha()) + QStringLiteral(": campo ") +
                               QString::number(k + 1) + QStringLiteral(" (") + l.campos.at(k).nome +
                               QStringLiteral("): '") + text::Cita(r.Texto(k).trimmed()) +
                               QStringLiteral("' é negativo");
                break;
            }
            // Checked in its column's places, written as the line writes it.
            item.valores << (r.Vazio(k) ? QStringLiteral("NULL") : r.Texto(k).trimmed());
        }
        itens << item;
    }
    if (!recusas.isEmpty())
        throw Rotinasgerais::Erro(origem + QStringLiteral(" recusado, nenhum ítem importado:\n") +
                                  text::ResumoRecusas(recusas));
    return itens;
}

// A file of item lines read through the record reading: refused whole,
// naming each bad line and its field, or every item of it.
QList<ItemLido> LeArquivoItens(const QString& arquivo, QString& aviso) {
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(arquivo, LeiauteItens(), lido))
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser lido"));
    QList<ItemLido> itens = ItensDaLeitura(lido, QStringLiteral("arquivo ") + arquivo);
    aviso = lido.Avisos.join(QLatin1Char('\n'));
    return itens;
}

// The import in the list of imports of delimited files: the reading of the
// file the page puts in its box.
const bool kImportacaoItens = [] {
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("ítens da nota de entrada: importa TXT");
    i.leiaute = LeiauteItens();
    i.linhaBoa = "130,2.5,10.50,21.00";
    i.gravadoBom = QStringLiteral("130|2.5|10.50|21.00");
    i.importa = text::ImportaRecusando<Rotinasgerais::Erro>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            QString aviso;
            const QList<ItemLido> itens = LeArquivoItens(arquivo, aviso);
            r.aceito = !itens.isEmpty();
            r.mensagem = QString::number(itens.size()) + QStringLiteral(" ítem(ns) lido(s)") +
                         (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso);
            for (const ItemLido& item : itens) r.gravados << item.valores.join(QLatin1Char('|'));
        },
        [](const Rotinasgerais::Erro& e) { return QString::fromUtf8(e.what()); });
    return text::RegistraImportacao(i);
}();

void GravaTexto(const QString& arquivo, const QString& texto) {
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!t.isEmpty() && !t.endsWith(QStringLiteral("\r\n"))) t += QStringLiteral("\r\n");
    QString erro;
    if (!text::GravaArquivo(arquivo, t, text::Codificacao::Cp1252, &erro)) throw Rotinasgerais::Erro(erro);
}

QComboBox* ListaTabelas(QWidget* pai, const char* nome) {
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(true);
    c->setMinimumWidth(250);
    return c;
}

}  // namespace

void TFrEditaNotaEnt::ConstroiLote() {
    // Batch SQL page.
    auto* l = cadprod::Pagina(PageControlTab11, TabSheet11_4, "TabSheet11_4", QStringLiteral("SQL"));
    BitBtn29 = Botao(TabSheet11_4, QStringLiteral("BitBtn29"), QStringLiteral("&Retornar"));
    Button64 = Botao(TabSheet11_4, QStringLiteral("Button64"), QStringLiteral("Lê Texto SQL"));
    Button65 = Botao(TabSheet11_4, QStringLiteral("Button65"), QStringLiteral("Salva Texto"));
    Button66 = Botao(TabSheet11_4, QStringLiteral("Button66"), QStringLiteral("Executa Cmd em Lote"));
    auto* campos = new QGroupBox(QStringLiteral(" CAMPOS "), TabSheet11_4);
    auto* hc = new QHBoxLayout(campos);
    ComboBox2 = ListaTabelas(campos, "ComboBox2");
    auto* rc = new QLabel(QStringLiteral("Tabela:"), campos);
    rc->setBuddy(ComboBox2);
    BitBtn30 = Botao(campos, QStringLiteral("BitBtn30"), QStringLiteral("+"));
    BitBtn30->setToolTip(QStringLiteral("acrescenta o nome da tabela ao texto"));
    hc->addWidget(rc);
    hc->addWidget(ComboBox2);
    hc->addWidget(BitBtn30);
    cadprod::Linha(l, {BitBtn29, Button64, Button65, Button66, campos});
    Memo5 = new QPlainTextEdit(TabSheet11_4);
    Memo5->setObjectName(QStringLiteral("Memo5"));
    Memo5->setLineWrapMode(QPlainTextEdit::NoWrap);
    l->addWidget(Memo5, 1);
    AoClicar(BitBtn29, &TFrEditaNotaEnt::BitBtn29Click);
    AoClicar(Button64, &TFrEditaNotaEnt::Button64Click);
    AoClicar(Button65, &TFrEditaNotaEnt::Button65Click);
    AoClicar(Button66, &TFrEditaNotaEnt::Button66Click);
    AoClicar(BitBtn30, &TFrEditaNotaEnt::BitBtn30Click);

    // Item import page.
    auto* li = cadprod::Pagina(PageControlTab11, TabSheet11_5, "TabSheet11_5", QStringLiteral("IMPORTA TXT"));
    BitBtn31 = Botao(TabSheet11_5, QStringLiteral("BitBtn31"), QStringLiteral("&Retornar"));
    Button68 = Botao(TabSheet11_5, QStringLiteral("Button68"), QStringLiteral("Lê Texto"));
    Button69 = Botao(TabSheet11_5, QStringLiteral("Button69"), QStringLiteral("Salva Texto"));
    Button69->setEnabled(false);
    Button70 = Botao(TabSheet11_5, QStringLiteral("Button70"), QStringLiteral("Processa Importação"));
    auto* campos3 = new QGroupBox(QStringLiteral(" CAMPOS "), TabSheet11_5);
    auto* h3 = new QHBoxLayout(campos3);
    ComboBox3 = ListaTabelas(campos3, "ComboBox3");
    auto* r3 = new QLabel(QStringLiteral("Tabela:"), campos3);
    r3->setBuddy(ComboBox3);
    BitBtn32 = Botao(campos3, QStringLiteral("BitBtn32"), QStringLiteral("+"));
    BitBtn32->setEnabled(false);
    h3->addWidget(r3);
    h3->addWidget(ComboBox3);
    h3->addWidget(BitBtn32);
    cadprod::Linha(li, {BitBtn31, Button68, Button69, Button70, campos3});
    li->addWidget(new QLabel(QStringLiteral("uma linha por ítem: código do produto, quantidade, valor unitário, valor "
                                            "total (ponto decimal, separados por vírgula)"),
                             TabSheet11_5));
    Memo6 = new QPlainTextEdit(TabSheet11_5);
    Memo6->setObjectName(QStringLiteral("Memo6"));
    Memo6->setLineWrapMode(QPlainTextEdit::NoWrap);
    li->addWidget(Memo6, 1);
    AoClicar(BitBtn31, &TFrEditaNotaEnt::BitBtn31Click);
    AoClicar(Button68, &TFrEditaNotaEnt::Button68Click);
    AoClicar(Button70, &TFrEditaNotaEnt::Button70Click);

    // Export page.
    auto* le = cadprod::Pagina(PageControlTab11, TabSheet11_6, "TabSheet11_6", QStringLiteral("EXPORTA"));
    BitBtn33 = Botao(TabSheet11_6, QStringLiteral("BitBtn33"), QStringLiteral("&Retornar"));
    Button73 = Botao(TabSheet11_6, QStringLiteral("Button73"), QStringLiteral("Realiza a exportação"));
    cadprod::Linha(le, {BitBtn33, Button73, Titulo(TabSheet11_6, QStringLiteral("DADOS DA NOTA A SEREM EXPORTADOS"))});
    Memo7 = new QPlainTextEdit(TabSheet11_6);
    Memo7->setObjectName(QStringLiteral("Memo7"));
    Memo7->setReadOnly(true);
    Memo7->setLineWrapMode(QPlainTextEdit::NoWrap);
    le->addWidget(Memo7, 1);
    AoClicar(BitBtn33, &TFrEditaNotaEnt::BitBtn33Click);
    AoClicar(Button73, &TFrEditaNotaEnt::Button73Click);
}

// ============================================================ batch SQL

void TFrEditaNotaEnt::Button63Click() {
    QStringList tabelas;
    Dm().ListaTabelas(tabelas);
    ComboBox2->clear();
    ComboBox2->addItems(text::ItensParaJanela(tabelas));
    PageControlTab11->setActivePage(TabSheet11_4);
}

void TFrEditaNotaEnt::BitBtn29Click() { PageControlTab11->setActivePage(TabSheet11_1); }

void TFrEditaNotaEnt::Button64Click() {
    Tdmarquivos& dm = Dm();
    dm.OpenDialog1.Filter = kFiltroTexto;
    if (dm.OpenDialog1.InitialDir.isEmpty()) dm.OpenDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    if (!dm.OpenDialog1.Execute()) return;
    Rotinasfirebird::LeArquivoComandosNoQuadro(dm.OpenDialog1.FileName, Memo5);
    // What the file holds is no typing to ask for.
    registros::MarcaPreenchido(Memo5);
}

void TFrEditaNotaEnt::Button65Click() {
    Tdmarquivos& dm = Dm();
    dm.SaveDialog1.Filter = kFiltroTexto;
    if (dm.SaveDialog1.InitialDir.isEmpty()) dm.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    // A file shown in part is saved whole, as read; one edited since, not at all.
    const std::optional<QStringList> linhas = ui::LinhasDaCaixa(Memo5);
    if (!linhas) {
        ui::ShowMessage(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    if (!dm.SaveDialog1.Execute()) return;
    GravaTexto(dm.SaveDialog1.FileName, linhas->join(QLatin1Char('\n')));
    registros::MarcaPreenchido(Memo5);
}

void TFrEditaNotaEnt::Button66Click() {
    // A file shown in part runs whole, as read; one edited since, not at all.
    const std::optional<QStringList> lidas = ui::LinhasDaCaixa(Memo5);
    if (!lidas) {
        ui::ShowMessage(ui::RecusaTextoCortado(QStringLiteral("executado")));
        return;
    }
    const QStringList& linhas = *lidas;
    if (std::all_of(linhas.cbegin(), linhas.cend(), [](const QString& l) { return l.trimmed().isEmpty(); })) {
        ui::ShowMessage(QStringLiteral("arquivo de texto dos comandos está vazio"));
        return;
    }
    // The auditor's own commands, on purpose: the one rule for them; a run
    // killed after a change of structure is said at the next one.
    Rotinasfirebird::ExecutaScriptRetomavel(
        Dm().ibsql(), Rotinasfirebird::IdentificaScript(QStringLiteral("comandos do lote"), linhas), linhas);
}

void TFrEditaNotaEnt::BitBtn30Click() {
    if (ComboBox2->count() == 0) return;
    Memo5->appendPlainText(text::TextoParaJanela(ComboBox2->currentText()));
}

// ========================================================= item import

void TFrEditaNotaEnt::Button67Click() {
    QStringList tabelas;
    Dm().ListaTabelas(tabelas);
    ComboBox3->clear();
    ComboBox3->addItems(text::ItensParaJanela(tabelas));
    PageControlTab11->setActivePage(TabSheet11_5);
}

void TFrEditaNotaEnt::BitBtn31Click() { PageControlTab11->setActivePage(TabSheet11_1); }

void TFrEditaNotaEnt::Button68Click() {
    Tdmarquivos& dm = Dm();
    dm.OpenDialog1.Filter = kFiltroTexto;
    if (dm.OpenDialog1.InitialDir.isEmpty()) dm.OpenDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    if (!dm.OpenDialog1.Execute()) return;
    const QString arquivo = dm.OpenDialog1.FileName;
    QString aviso;
    const QList<ItemLido> itens = LeArquivoItens(arquivo, aviso);
    if (itens.isEmpty()) {
        ui::ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" sem ítens: nada foi lido"));
        return;
    }
    // The box holds the items as read, a line each.
    QStringList linhas;
    for (const ItemLido& item : itens) {
        QStringList campos = item.valores;
        for (QString& c : campos)
            if (c == QLatin1String("NULL")) c.clear();
        linhas << campos.join(QLatin1Char(','));
    }
    ui::PoeTextoEditavel(Memo6, linhas.join(QLatin1Char('\n')));
    registros::MarcaPreenchido(Memo6);
    if (!aviso.isEmpty()) ui::ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" lido\n") + aviso);
}

void TFrEditaNotaEnt::Button70Click() {
    const QString nota = Label179->text();
    if (Memo6->toPlainText().trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("arquivo de texto dos comandos está vazio"));
        return;
    }
    // The box is seen whole: its last line ends where it shows it.
    const QList<ItemLido> lidos =
        ItensDaLeitura(text::SeparaRegistros(LeiauteItens(), (Memo6->toPlainText() + QLatin1Char('\n')).toUtf8()),
                       QStringLiteral("texto dos ítens"));
    Tdmarquivos& dm = Dm();
    const QString chaveNota = editornota::ChaveInteira(QStringLiteral("CÓDIGO DA NOTA"), nota);
    const TInfCadNotaEnt cab = dm.Aud_ObtemCadNotaEnt(chaveNota);
    if (!cab.Ok()) throw Rotinasgerais::Erro(QStringLiteral("nota ") + nota + QStringLiteral(" não encontrada"));
    // The items need the CNPJ/CPF of the note's sender and the taxation of
    // each product in force at the confirmed entry date.
    if (cab.REMETENTE.trimmed().isEmpty() || editornota::DataVazia(cab.DATAENT_CONFIRM))
        throw Rotinasgerais::Erro(QStringLiteral("nota ") + nota +
                                  QStringLiteral(" sem remetente ou sem data de entrada confirmada: nenhum ítem importado"));
    static const QRegularExpression soDigitos(QStringLiteral("^[0-9]{1,18}$"));
    const QString cnpjRemetente = cab.Remetente.CnpjOuChave();
    if (!soDigitos.match(cnpjRemetente).hasMatch())
        throw Rotinasgerais::Erro(QStringLiteral("remetente ") + cab.REMETENTE.trimmed() + QStringLiteral(" da nota ") +
                                  nota + QStringLiteral(" sem CNPJ/CPF no cadastro: nenhum ítem importado"));
    // The items already in the note come first in its order.
    int ordem = 0;
    {
        ui::DataSource* ds = dm.AbreCsProdsNotaEnt(chaveNota, QString());
        fb::Query* q = ds->DataSet();
        for (q->First(); !q->Eof(); q->Next()) ++ordem;
        dm.FechaQueryGenerico(ds);
    }
    // Every line checked before anything is asked.
    struct Item {
        QStringList campos;
        QString trib;
    };
    std::vector<Item> itens;
    for (const ItemLido& lido : lidos) {
        Item it;
        it.campos = lido.valores;
        const TInfProdTrib trib = dm.PegaDadosTribProduto(it.campos.at(0), cab.DATAENT_CONFIRM);
        if (!trib.Ok())
            throw Rotinasgerais::Erro(QStringLiteral("linha ") + Rotinasgerais::Str(lido.linha) +
                                      QStringLiteral(": o produto ") + it.campos.at(0) +
                                      QStringLiteral(" não tem tributação em vigor em ") + cab.DATAENT_CONFIRM);
        it.trib = Rotinasgerais::Str(trib.CODIGO);
        itens.push_back(it);
    }
    // Then one question per line, each statement with its own key; the
    // accepted ones go in one unit.
    std::vector<QStringList> comandos;
    int numero = ordem;
    for (const Item& it : itens) {
        QStringList c;
        c << QStringLiteral("INSERT INTO ") + AUD_ENT001_ITENS << QStringLiteral("(");
        const QStringList colunas{"CODIGO",      "CODIGONOTA", "COD_PROD_TRIB", "EMIT_CNPJ_CPF", "CFOP",
                                  "CST",         "NCM",        "CLASSFISCAL",   "NUMORDEMITEM",  "CODPRODSERV",
                                  "QUANTIDADE",  "VALORUNITPROD", "VALORPRODUTO"};
        for (int k = 0; k < colunas.size(); ++k)
            c << colunas.at(k) + (k + 1 < colunas.size() ? QStringLiteral(",") : QString());
        c << QStringLiteral(")") << QStringLiteral("VALUES (");
        const QStringList valores{Rotinasgerais::Str(dm.PegaGenProcedure(AUD_ENT001_ITENS)),
                                  chaveNota,
                                  it.trib,
                                  cnpjRemetente,
                                  QStringLiteral("'11'"),
                                  QStringLiteral("'11'"),
                                  QStringLiteral("'1111'"),
                                  QStringLiteral("'111111'"),
                                  Rotinasgerais::TrataStringFirebird(Rotinasgerais::Str(++numero)),
                                  it.campos.at(0),
                                  it.campos.at(1),
                                  it.campos.at(2),
                                  it.campos.at(3)};
        for (int k = 0; k < valores.size(); ++k)
            c << valores.at(k) + (k + 1 < valores.size() ? QStringLiteral(",") : QString());
        c << QStringLiteral(")");
        if (Rotinasgerais::Pergunta(c.join(QLatin1Char('\n'))))
            comandos.push_back(c);
        else
            --numero;
    }
    if (comandos.empty()) return;
    dm.Unidade([&] {
        for (const QStringList& c : comandos) {
            ListaSql = c;
            dm.ComandoNaUnidade(ListaSql);
        }
    });
    CarregaItensTotais(nota, QString());
}

// ====================================================== note data export

void TFrEditaNotaEnt::Button71Click() {
    fb::Query* q = DBGrid21->dataSource() ? DBGrid21->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    QStringList linhas;
    for (int i = 0; i < q->FieldCount(); ++i)
        linhas << q->Fields(i).FieldName() + QStringLiteral(" --> ") + (q->Eof() ? QString() : q->Fields(i).AsString());
    const QString chave = q->Eof() ? QString() : q->FieldByName(QStringLiteral("CHAVE_NFE")).AsString();
    QString arquivo;
    if (!chave.trimmed().isEmpty()) {
        Dm().AbreBancoXml();
        arquivo = Dmxmlfb2().NomeArqXmlPelaChave(chave);
    }
    linhas << QStringLiteral("ARQUIVO XML ORIGEM --> ") + arquivo;
    // The box is read-only: it is saved as it is shown.
    ui::PoeTextoEditavel(Memo7, linhas.join(QLatin1Char('\n')));
    Memo7->setReadOnly(true);
    PageControlTab11->setActivePage(TabSheet11_6);
}

void TFrEditaNotaEnt::Button73Click() {
    if (!ui::TextoInteiro(Memo7)) {
        ui::ShowMessage(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    Tdmarquivos& dm = Dm();
    if (dm.SaveDialog1.InitialDir.isEmpty()) dm.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    if (!dm.SaveDialog1.Execute()) return;
    QString arquivo = dm.SaveDialog1.FileName;
    if (!arquivo.contains(QLatin1Char('.'))) arquivo += QStringLiteral(".txt");
    GravaTexto(arquivo, Memo7->toPlainText());
    if (Rotinasgerais::Pergunta(QStringLiteral("nota salva em ") + arquivo + QStringLiteral(". Quer ver o txt")))
        Rotinasgerais::AbreArquivo(arquivo);
}

void TFrEditaNotaEnt::BitBtn33Click() { PageControlTab11->setActivePage(TabSheet11_1); }

void TFrEditaNotaEnt::Button72Click() {
    if (FrLocalizaColDBGrid) FrLocalizaColDBGrid->LocalizaColuna(DBGrid21);
}

// ========================================================= duplication

void TFrEditaNotaEnt::Button50Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("duplica esta nota (para fins de teste)"))) return;
    // The items are those of the note loaded into the panel, whatever row of
    // the list is current now: header and items of one note.
    const QString origem = OperacaoNota == 1 ? QString() : Edit1->text().trimmed();
    if (origem.isEmpty()) {
        ui::ShowMessage(editanotaent::kTabelaVazia);
        return;
    }
    if (!AcessoManutencaoLiberado(nullptr, QStringLiteral("*"))) return;
    // The header from the panel, every box checked; CAIXA stays empty so the
    // copy counts in the cash book.
    auto campos = CamposCabecalho();
    campos.erase(std::remove_if(campos.begin(), campos.end(),
                                [](const editornota::Campo& c) { return c.coluna == QLatin1String("CAIXA"); }),
                 campos.end());
    const QStringList valores = editornota::Literais(campos);
    QStringList colunas;
    for (const auto& c : campos) colunas << c.coluna;
    // The item columns copied as they stand.
    static const char* kItens[] = {
        "COD_PROD_TRIB", "COD_NO_FORNEC", "EMIT_CNPJ_CPF", "EMIT_UF", "EMIT_MUNIC", "DATAEMI", "DESCRICAO_FORN",
        "UNID_FORN", "TIPO", "CFOP", "CFOP_ORIGEM", "CST", "NCM", "CLASSFISCAL", "NUMORDEMITEM", "CODPRODSERV",
        "QUANTIDADE", "VALORUNITPROD", "VALORUNITPAUTA", "VALORPRODUTO", "VFRETE", "VSEG", "VDESC_ITEM",
        "VACRES_ITEM", "VOUTRO", "CREDICMS_PERC", "CREDICMS_VLR", "CREDICMS_BC", "CREDICMS_TIPO", "CREDICMS_CST",
        "ISENTAS", "OUTRAS", "ICMSST_REM_BC", "ICMSST_REM_MVA", "ICMSST_REM_ALIQ", "ICMSST_REM_VLR", "ANT_REDBC_ITEM",
        "ANT_PRED_VLRDEV", "ANT_ALIQ_ITEM", "ANT_CREDICMS_ITEM", "VALORRATEIONOTA", "VALORRATEIOFRETE", "REDBCICMS",
        "BCICMS", "ALIQCRED_ADMITIDA", "VLRCRED_ADMITIDO", "ALIQUOTAICMS", "ICMS", "MVA", "COD_MVA", "REDBCIPI",
        "BCIPI", "ALIQUOTAIPI", "IPI", "EMBQUANT", "EMBESPECIE", "EMBMARCA", "EMBNUMERO", "PESOBRUTO", "PESOLIQUIDO",
        "OPERADOR", "REVISOR", "CONTROLE", "NAO_ANTECIPAR", "ST_PAGO_NA_FONTE", "DEFINIDO_ANTEC", "IDDET", "MODBC",
        "ORIG", "PICMS", "VBC", "VICMS", "MODBCST", "PICMSST", "PMVAST", "PREDBCST", "VBCST", "VICMSST", "PREDBC",
        "MOTDESICMS", "VBCSTRET", "VICMSSTRET", "PBCOP", "UFST", "VBCSTDEST", "VICMSSTDEST", "CSOSN", "PCREDSN",
        "VCREDICMSSN", "VRET_ADMITIDA", "DEPTO", "DATA_INCLUSAO", "HORA_INCLUSAO", "LOGIN_INCLUSAO", "DATA_ALTERACAO",
        "HORA_ALTERACAO", "LOGIN_ALTERACAO"};
    QStringList itensCol;
    for (const char* c : kItens) itensCol << QLatin1String(c);
    Tdmarquivos& dm = Dm();
    const QString chaveOrigem = editornota::ChaveInteira(QStringLiteral("CODIGO"), origem);
    QStringList itens;
    {
        ui::DataSource* ds = dm.AbreCsProdsNotaEnt(chaveOrigem, QString());
        fb::Query* q = ds->DataSet();
        for (q->First(); !q->Eof(); q->Next()) itens << q->FieldByName(QStringLiteral("CODIGO")).AsString();
        dm.FechaQueryGenerico(ds);
    }
    try {
        dm.Unidade([&] {
            const QString nova = Rotinasgerais::Str(dm.PegaGenProcedure(AUD_ENT000_NOTAS));
            ListaSql.clear();
            editornota::MontaInsert(ListaSql, AUD_ENT000_NOTAS, QStringList{QStringLiteral("CODIGO")} + colunas,
                                    QStringList{nova} + valores);
            dm.ComandoNaUnidade(ListaSql);
            for (const QString& item : itens) {
                ListaSql.clear();
                ListaSql << QStringLiteral("INSERT INTO ") + AUD_ENT001_ITENS
                         << QStringLiteral("( CODIGO, CODIGONOTA, ") + itensCol.join(QStringLiteral(", ")) + QStringLiteral(" )")
                         << QStringLiteral("SELECT ") + Rotinasgerais::Str(dm.PegaGenProcedure(AUD_ENT001_ITENS)) +
                                QStringLiteral(", ") + nova + QStringLiteral(", ") + itensCol.join(QStringLiteral(", "))
                         << QStringLiteral("FROM ") + AUD_ENT001_ITENS
                         << QStringLiteral("WHERE CODIGO = ") + editornota::ChaveInteira(QStringLiteral("CODIGO"), item);
                dm.ComandoNaUnidade(ListaSql);
            }
        });
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("erro rotina TFrEditaNotaEnt::Button50Click: ") + consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(texto, ListaSql);
        throw Rotinasgerais::Erro(texto);
    }
    ui::ShowMessage(QStringLiteral("ok. duplicado"));
}
