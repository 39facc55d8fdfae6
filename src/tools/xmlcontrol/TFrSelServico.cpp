/*
 * Guides the user through choosing a company, one of its establishments and a period, which
 * together form the current service, on six pages of one modal dialog. Pages 1 to 3 are record
 * pages: a double click loads the row into ServicoEscolhido and opens the next page, listed for
 * that row. Page 4 shows the result and its OK copies it into ServicoAtual, which Execute saves
 * only after the dialog is accepted. Execute opens on page 6 when a complete service is already
 * set, otherwise on page 1. RestauraObjetoServico rebuilds ServicoAtual from its stored keys and
 * the database. The company import reads and checks a whole text file, asks about each INSERT and
 * writes the confirmed rows in one unit.
 */
#include "tools/xmlcontrol/TFrSelServico.h"

#include "common/ArquivoEmpresaTxt.h"
#include "common/CadastroPagina.h"
#include "common/QueryPool.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "text/BrFormat.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorRegistros.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace miraduto {

// The callbacks installed by Liga read this pointer at the moment they run, so it has to be set
// before the first of them is called.
TFrSelServico* FrSelServico = nullptr;

namespace {

using registros::Coluna;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Literal;

// Shared by the page definitions and the double-click handlers, so both give the same message when
// no row is current.
const QString kNenhumRegistro = QStringLiteral("nenhum registro selecionado");
const QString kErroImporta = QStringLiteral("ERRO ROTINA TFrSelServico::Button3Click (IMPORTANDO EMPRESA TXT): ");

// The column name is plain ASCII and goes through Latin-1, while the label is decoded as UTF-8 so
// that texts such as INSCRIÇÃO keep their accents.
Coluna Campo(const char* nome, const char* rotulo, Literal literal = Literal::Texto, int maximo = 0) {
    Coluna c;
    c.nome = QString::fromLatin1(nome);
    c.rotulo = QString::fromUtf8(rotulo);
    c.literal = literal;
    c.maximo = maximo;
    return c;
}

Coluna Digitos(const char* nome, const char* rotulo, int maximo = 0) {
    Coluna c = Campo(nome, rotulo, Literal::Inteiro, maximo);
    c.apenasDigitos = true;
    return c;
}

// Written as typed: an empty box gives an empty text.
Coluna TextoLivre(const char* nome, const char* rotulo) {
    Coluna c = Campo(nome, rotulo);
    c.vazioComoTexto = true;
    return c;
}

// An address column: NULL when left empty on add, an empty text on alter.
Coluna Endereco(const char* nome, const char* rotulo, int maximo) {
    Coluna c = Campo(nome, rotulo, Literal::Texto, maximo);
    c.vazioComoTextoNaAlteracao = true;
    return c;
}

Coluna Data(const char* nome, const char* rotulo) {
    Coluna c = Campo(nome, rotulo, Literal::Data);
    // The mask fixes the slashes and the places for digits, not the value: 31/02/2015 fits it.
    // Whether the text is a date is settled later, in ValidaCampos of page 3.
    c.mascara = QStringLiteral("99/99/9999;_");
    return c;
}

// The protocol the three panels share: an operation word that the
// confirmation names, "&Salva" and "&Desiste", the "<<< Voltar" of the page.
Definicao Base(const char* titulo, const QString& tabela, int pagina, const char* retorna, const char* botoes[3],
               const char* salva, const char* desiste) {
    // Holds what the three record pages have in common. The caller still has to set the columns
    // and consulta, and on pages 2 and 3 the parent column, before building a CadastroPagina from
    // it.
    Definicao d;
    d.titulo = QString::fromUtf8(titulo);
    d.tabela = tabela;
    d.forma = registros::Forma::C;
    d.consistencia = false;
    // Listed as add, alter, delete, view. The hooks set in the constructor receive the operation
    // as a number, where 1 is add and 2 is alter.
    d.cabecalhos = {QStringLiteral("INCLUSÃO"), QStringLiteral("ALTERAÇÃO"), QStringLiteral("EXCLUSÃO"),
                    QStringLiteral("CONSULTA")};
    d.rotulosOk = {QStringLiteral("&Salva"), QStringLiteral("&Salva"), QStringLiteral("&Salva"), QStringLiteral("&Salva")};
    d.larguraMaxima = 200;
    d.duploCliqueSoComLinhas = false;
    d.rotuloRetorna = QStringLiteral("<<< Voltar");
    d.textoSemLinha = kNenhumRegistro;
    d.tituloPainel = QString();
    // The page number feeds three object names: 2 gives TabSheet2, DBGrid2 and Panel2.
    d.nomePagina = QStringLiteral("TabSheet") + QString::number(pagina);
    d.nomeGrade = QStringLiteral("DBGrid") + QString::number(pagina);
    d.nomePainel = QStringLiteral("Panel") + QString::number(pagina);
    d.nomeRetorna = QString::fromLatin1(retorna);
    // The array is read in the order add, alter, delete; for page 1 that is Button21, Button22,
    // Button23.
    d.nomeAdiciona = QString::fromLatin1(botoes[0]);
    d.nomeAltera = QString::fromLatin1(botoes[1]);
    d.nomeExclui = QString::fromLatin1(botoes[2]);
    d.nomeOk = QString::fromLatin1(salva);
    d.nomeDesiste = QString::fromLatin1(desiste);
    d.textoErroPainel = QStringLiteral("ERRO TFrSelServico: valor do parâmetro operação (");
    d.textoErroOperacao = QStringLiteral("ERRO ROTINA TFrSelServico::Salva: conteúdo da variável da operação inválida: (");
    // The message of the check or of the database, as it is.
    d.prefixoErroSalva = QString();
    return d;
}

void Negrito(QLabel* l, int aumento) {
    QFont f = l->font();
    f.setBold(true);
    // The increase is relative to the label's present size: with 2, a label at 9 points goes to
    // 11.
    f.setPointSize(f.pointSize() + aumento);
    l->setFont(f);
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& rotulo) {
    auto* b = new QPushButton(rotulo, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons inside a QDialog are auto-default unless told otherwise, so Enter pressed in
    // some other field could click one of them.
    b->setAutoDefault(false);
    return b;
}

QTableWidget* Grade(QWidget* pai, const char* nome, const QString& rotulo, QVBoxLayout* l) {
    auto* r = new QLabel(rotulo, pai);
    auto* g = new QTableWidget(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->horizontalHeader()->setVisible(false);
    g->verticalHeader()->setVisible(false);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    r->setBuddy(g);
    l->addWidget(r);
    // The stretch of 1 gives the grid the free height, while the label above keeps its own.
    l->addWidget(g, 1);
    return g;
}

// ------------------------------------------------------------ the import

fb::Value Nulo() { return fb::Value(); }

// A code field: NULL when empty.
fb::Value Codigo(const text::Registro& r, int campo) {
    // Tested first because toLongLong turns an empty text into 0, which would be stored as a real
    // code instead of NULL.
    if (r.Vazio(campo)) return Nulo();
    // A text that is not a number would also become 0 here, so this relies on LeEmpresas having
    // thrown for files with refused records. The 64-bit type is needed because a 14-digit CNPJ
    // does not fit in 32 bits; leading zeros are lost in the conversion.
    return fb::Value(fb::Value::Storage(int64_t(r.Texto(campo).trimmed().toLongLong())));
}

fb::Value Texto(const QString& campo) {
    // Trimming only decides whether the field counts as empty. The stored text is the untrimmed
    // one, so a name with a leading space keeps it.
    if (Rotinasgerais::Trim(campo).isEmpty()) return Nulo();
    return fb::Value(fb::Value::Storage(campo));
}

fb::Value DataCampo(const text::Registro& r, int campo) {
    if (r.Vazio(campo)) return Nulo();
    return fb::Value(fb::Value::Storage(r.Data(campo)));
}

// The literal the confirmation shows for a value.
QString LiteralMostrado(const fb::Value& v, bool data = false) {
    // Serves the question put to the user; the import itself binds the values as parameters and
    // does not run this text. NULL is handled first so that the conversions below get a real
    // value.
    if (v.isNull()) return QStringLiteral("NULL");
    // The caller has to say that the value is a date. The month comes first, so 31 December 2015
    // is shown as '12/31/2015'.
    if (data) return QLatin1Char('\'') + v.toDate().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('\'');
    if (std::holds_alternative<QString>(v.storage())) return Rotinasgerais::TrataStringFirebird(v.toString());
    return v.toString();
}

// One record of the file as it will be written.
struct LinhaImportada {
    // Line of the record in the file, named in the message when the database refuses the row.
    int numero = 0;
    // Record kind from arquivoempresa; it also selects the prepared statement that the row is
    // written with.
    int tipo = 0;
    QString tabela;
    // Kept in the column order of the table, because the INSERT names no columns. The statement
    // adds one NULL after these values, so the table has one column more than is held here. For a
    // period the order is key, establishment, description, start, end.
    std::vector<fb::Value> valores;
};

struct EmpresasLidas {
    std::vector<LinhaImportada> linhas;
    // What the reading found beside its records (a last line without its
    // end, lines read as UTF-8), a line each.
    QString aviso;
};

// Every line of the company file read through the record reading by the
// layout of its kind, before anything is asked: a line refused (a value
// that is not of its field, a field short, a NUL, a kind not known) refuses
// the file, every such line named.
// The company file's kinds as this tool reads them: the fields after a
// kind's last are not read.
const QList<text::TipoRegistro>& TiposLidos() {
    // A static inside the function is built on first use, so the initialiser of kImportacao can
    // call this during start-up without depending on the order of globals. Later calls return the
    // same list.
    static const QList<text::TipoRegistro> tipos = [] {
        QList<text::TipoRegistro> t = arquivoempresa::Tipos();
        for (text::TipoRegistro& k : t) k.leiaute.camposAMais = true;
        return t;
    }();
    return tipos;
}

// Gives back the whole file or throws ErroCadastro, so no caller works on a partly read list. Both
// the import button and the entry registered in kImportacao read through here.
EmpresasLidas LeEmpresas(const QString& caminho) {
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(caminho, TiposLidos(), lido))
        throw ErroCadastro(kErroImporta + QStringLiteral("arquivo ") + caminho + QStringLiteral(" não pode ser lido"));
    // Checked before the test for an empty list, so that a file whose lines were all refused is
    // reported with its reasons and not as a file without records.
    if (!lido.Recusas.isEmpty())
        throw ErroCadastro(kErroImporta + QStringLiteral("arquivo ") + caminho + QStringLiteral(" recusado, nada foi gravado:\n") +
                           text::ResumoRecusas(lido.Recusas));
    if (lido.Registros.isEmpty())
        throw ErroCadastro(kErroImporta + QStringLiteral("arquivo ") + caminho +
                           QStringLiteral(" sem nenhum registro: nada foi gravado"));
    EmpresasLidas r;
    r.aviso = lido.Avisos.join(QLatin1Char('\n'));
    for (const text::Registro& reg : std::as_const(lido.Registros)) {
        LinhaImportada l;
        l.numero = reg.Linha();
        l.tipo = reg.Tipo();
        // The fixed indexes used below rely on the layout check having refused records with too
        // few fields.
        const QStringList& c = reg.Campos();
        if (l.tipo == arquivoempresa::Empresa) {
            l.tabela = NomeTabEmpresa;
            l.valores = {Codigo(reg, arquivoempresa::EmpCodigo), Texto(c[arquivoempresa::EmpNome]),
                         Texto(c[arquivoempresa::EmpFantasia]), Codigo(reg, arquivoempresa::EmpInscricao)};
        } else if (l.tipo == arquivoempresa::Estabelecimento) {
            l.tabela = NomeTabEstab;
            l.valores = {Codigo(reg, arquivoempresa::EstCodigo), Codigo(reg, arquivoempresa::EstCodEmpresa),
                         Texto(c[arquivoempresa::EstNome]), Codigo(reg, arquivoempresa::EstInscricao),
                         Codigo(reg, arquivoempresa::EstCnpj)};
            // The address fields are whatever follows the fixed ones, so the number of values
            // depends on the field count of the record. It has to be the same for every
            // establishment, since one prepared statement serves them all.
            for (qsizetype i = arquivoempresa::EstPrimeiroEndereco; i < c.size(); ++i) l.valores.push_back(Texto(c[i]));
        } else {
            // The key is drawn when the line is confirmed.
            l.tabela = NomeTabPeriodo;
            // Position 0 holds the place of the key, which Button3Click fills in later. The dates
            // sit at 3 and 4, and both the confirmation text and kImportacao depend on those
            // positions.
            l.valores = {Nulo(), Codigo(reg, arquivoempresa::ExeCodEstab), Texto(c[arquivoempresa::ExeDescricao]),
                         DataCampo(reg, arquivoempresa::ExeDataInicio), DataCampo(reg, arquivoempresa::ExeDataFinal)};
        }
        r.linhas.push_back(std::move(l));
    }
    return r;
}

QString Valor(const fb::Value& v, bool data = false) {
    if (v.isNull()) return QStringLiteral("NULL");
    // Dates come out in ISO form, 2015-01-01, which is how gravadoBom writes them; the
    // confirmation question uses the month-first form of LiteralMostrado instead.
    return data ? v.toDate().toString(Qt::ISODate) : v.toString();
}

// The import in the list of imports of delimited files: its reading, as the
// window runs it before the first question; a period's key is drawn when
// stored, the rest of it as read.
const bool kImportacao = [] {
    // The bool exists for its side effect: the initialiser runs during start-up and registers the
    // import before any window is opened.
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("Miraduto: importa TXT brevanton");
    i.leiaute = TiposLidos().at(arquivoempresa::Exercicio).leiaute;
    i.cabecalho = arquivoempresa::CabecalhoDeExemplo();
    i.linhaBoa = arquivoempresa::ExercicioDeExemplo();
    // What linhaBoa should come out as: values 1 to 4 of the period joined by bars, that is
    // establishment, description, start and end. The key is left out because it is still NULL when
    // the file has only been read.
    i.gravadoBom = QStringLiteral("201|EXERCÍCIO 2015|2015-01-01|2015-12-31");
    // LeEmpresas reports a refused file by throwing ErroCadastro, which is the type this wrapper
    // is instantiated with.
    i.importa = text::ImportaRecusando<ErroCadastro>([](const QString& arquivo, text::ResultadoImportacao& r) {
        const EmpresasLidas lidas = LeEmpresas(arquivo);
        // The whole file is read and counted, but only period records are listed, matching the
        // period layout and sample line given above.
        for (const LinhaImportada& l : lidas.linhas)
            if (l.tipo == arquivoempresa::Exercicio)
                r.gravados << Valor(l.valores[1]) + QLatin1Char('|') + Valor(l.valores[2]) + QLatin1Char('|') +
                                  Valor(l.valores[3], true) + QLatin1Char('|') + Valor(l.valores[4], true);
        r.aceito = !lidas.linhas.empty();
        r.mensagem = QString::number(lidas.linhas.size()) + QStringLiteral(" registro(s) lido(s)") +
                     (lidas.aviso.isEmpty() ? QString() : QLatin1Char('\n') + lidas.aviso);
    });
    return text::RegistraImportacao(i);
}();

}  // namespace

// =================================================================== window

TFrSelServico::TFrSelServico(QWidget* parent) : registros::JanelaCadastros(parent) {
    // The pages are built here once, and later moves between them are setActivePage calls. The
    // order of the blocks matters: page 2 takes page 1 as its Pai, and page 3 takes page 2.
    setObjectName(QStringLiteral("FrSelServico"));
    setWindowState(Qt::WindowMaximized);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);

    // Wiring common to the three record pages. It reaches into p->Grade, so it has to be called
    // after the page has been constructed.
    const auto ligaPagina = [this](registros::CadastroPagina* p) {
        // Database and transaction are looked up on each call rather than stored, so the page
        // follows dmdb and gets null while there is none.
        p->BancoDeDados = [] { return dmdb ? &dmdb->db : nullptr; };
        p->Transacao = [] { return dmdb ? &dmdb->tr : nullptr; };
        p->ProximoCodigo = [](const QString& tabela) { return dmarquivos->PegaGenProcedure(tabela); };
        p->AtivaPagina = [this, p] { PageControl1->setActivePage(p); };
        // Mouse events of an item view arrive at its viewport, so the filter is installed there
        // and eventFilter compares its target with the same object.
        p->Grade->viewport()->installEventFilter(this);
    };

    // Page 1: companies.
    {
        const char* botoes[3] = {"Button21", "Button22", "Button23"};
        Definicao d = Base("seleciona empresas das auditorias", NomeTabEmpresa, 1, "Button17", botoes, "BitBtn1", "BitBtn2");
        d.rotuloChave = QStringLiteral("CÓDIGO (cnpj)");
        // The key of a company is its own CNPJ, entered by the user. Pages 2 and 3 leave these key
        // flags at their defaults.
        d.chaveDigitada = true;
        d.chaveOpcional = true;
        d.chaveApenasDigitos = true;
        d.colunas = {TextoLivre("NOME", "NOME"), TextoLivre("FANTASIA", "FANTASIA"),
                     Digitos("INSCRICAO", "INSCRIÇÃO ESTADUAL")};
        d.focoAdiciona = QStringLiteral("INSCRICAO");
        d.consulta = [](const QString& texto) { return dmarquivos->CsEmpresas(texto); };
        TabSheet1 = new registros::CadastroPagina(d);
        ligaPagina(TabSheet1);
        // Tab skips the key box: an add starts at INSCRICAO, and the code is reached with a click.
        TabSheet1->EditChave->setFocusPolicy(Qt::ClickFocus);
        TabSheet1->EditChave->setReadOnly(true);
        // The code is typed on add only.
        TabSheet1->DepoisDePreencher = [this](int op) { TabSheet1->EditChave->setReadOnly(op != 1); };
        // Giving up an add would otherwise leave the box as DepoisDePreencher unlocked it, so it
        // is locked again here.
        connect(TabSheet1->BotaoDesiste, &QPushButton::clicked, this, [this] { TabSheet1->EditChave->setReadOnly(true); });
        TabSheet1->MotivoNaoExcluir = [](const QString& c) { return dmarquivos->MotivoNaoExcluirEmpresa(c); };
        TabSheet1->TextoRecusa = [](int, bool) { return QStringLiteral("EMPRESA não pode ser excluida"); };
        // Publishes the operation just saved in a member of the window; pages 2 and 3 do the same
        // with members of their own.
        TabSheet1->DepoisDeGravar = [this](int, const QString&) { OperacaoEmpresa = TabSheet1->Op; };
        Button1 = TabSheet1->AdicionaBotao("Button1", "Pega nos XMLs importados", [this] { Button1Click(); });
        Button3 = TabSheet1->AdicionaBotao("Button3", "Importa TXT brevanton", [this] { Button3Click(); });
        DBGrid1 = TabSheet1->Grade;
        PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));
        connect(TabSheet1, &registros::CadastroPagina::retorna, this,
                [this] { registros::ExecutaTratando([this] { Button17Click(); }); });
    }

    // Page 2: establishments of the chosen company.
    {
        const char* botoes[3] = {"Button24", "Button25", "Button26"};
        Definicao d = Base("seleciona estabelecimento da empresas selecionada", NomeTabEstab, 2, "Button16", botoes,
                           "BitBtn5", "BitBtn7");
        Coluna empresa = Campo("CODEMPRESA", "EMPRESA:", Literal::Inteiro);
        // The company's code is shown but cannot be typed over; colunaPai below names the same
        // column as the link to page 1.
        empresa.somenteLeitura = true;
        d.colunas = {empresa,
                     Digitos("CNPJ", "CNPJ", 15),
                     Digitos("INSCRICAO", "INSCRIÇÃO", 14),
                     Campo("NOME", "NOME", Literal::Texto, 200),
                     Endereco("END_LOGRAD_TIPO", "TIPO LOGRADOURO", 20),
                     Endereco("END_LOGRAD_NOME", "NOME DO LOGRADOURO", 200),
                     Endereco("END_NUMERO", "NUMERO", 30),
                     Endereco("END_COMPLEM", "COMPLEMENTO", 200),
                     Endereco("END_DISTRITO", "DISTRITO", 200),
                     Endereco("END_CEP", "CEP", 20),
                     Endereco("END_BAIRRO", "BAIRRO", 200),
                     Endereco("END_MUNICIPIO", "MUNICIPIO", 200),
                     Endereco("END_UF", "UF", 2)};
        d.colunaPai = QStringLiteral("CODEMPRESA");
        d.focoAdiciona = QStringLiteral("CNPJ");
        d.focoAltera = QStringLiteral("CNPJ");
        // The company is read from page 1 each time the list is queried, so page 1 has to keep its
        // rows open while page 2 is in use.
        d.consulta = [this](const QString& texto) {
            return dmarquivos->CsEstabEmpresa(TabSheet1->ChaveAtual(), texto);
        };
        TabSheet2 = new registros::CadastroPagina(d);
        TabSheet2->Pai = TabSheet1;
        ligaPagina(TabSheet2);
        // A new establishment starts with the company's CNPJ.
        TabSheet2->DepoisDePreencher = [this](int op) {
            // Restricted to add because on alter the box must keep the establishment's own CNPJ,
            // which may differ from the company's.
            if (op == 1)
                TabSheet2->Edit(QStringLiteral("CNPJ"))->setText(text::TextoParaJanela(TabSheet1->ChaveAtual()));
        };
        TabSheet2->MotivoNaoExcluir = [](const QString& c) { return dmarquivos->MotivoNaoExcluirEstab(c); };
        TabSheet2->TextoRecusa = [](int, bool) { return QStringLiteral("EMPRESA não pode ser excluida"); };
        TabSheet2->DepoisDeGravar = [this](int, const QString&) { OperacaoEstab = TabSheet2->Op; };
        // The cast is unchecked and holds as long as CadastroPagina lays itself out in a
        // QVBoxLayout. Index 1 puts the company box right after the page's first item.
        auto* l = static_cast<QVBoxLayout*>(TabSheet2->layout());
        l->insertWidget(1, caixaEmpresa(TabSheet2, EditEmpresaCnpj2, EditEmpresaNome2));
        DBGrid2 = TabSheet2->Grade;
        PageControl1->addPage(TabSheet2, QStringLiteral("TabSheet2"));
        connect(TabSheet2, &registros::CadastroPagina::retorna, this,
                [this] { registros::ExecutaTratando([this] { Button16Click(); }); });
    }

    // Page 3: periods of the chosen establishment.
    {
        const char* botoes[3] = {"Button27", "Button28", "Button29"};
        Definicao d = Base("seleciona exercício a ser fiscalizado", NomeTabPeriodo, 3, "Button15", botoes, "BitBtn25",
                           "BitBtn26");
        Coluna estab = Campo("CODESTAB", "ESTABELECIMENTO:", Literal::Inteiro);
        estab.somenteLeitura = true;
        d.colunas = {estab, Data("DATA_INICIO", "Data Inicio:"), Data("DATA_FINAL", "Data Fim:"),
                     TextoLivre("DESCRICAO", "Descrição")};
        d.colunaPai = QStringLiteral("CODESTAB");
        d.focoAdiciona = QStringLiteral("DATA_INICIO");
        // Lists the establishment remembered in codEstabExercicios_, not the current row of page
        // 2, so PreencheExercicios has to set it before the page is queried.
        d.consulta = [this](const QString& ordem) { return dmarquivos->CsExerc(codEstabExercicios_, ordem); };
        TabSheet3 = new registros::CadastroPagina(d);
        TabSheet3->Pai = TabSheet2;
        ligaPagina(TabSheet3);
        // Both dates, the end not before the start.
        TabSheet3->ValidaCampos = [this] {
            // The hook answers with a message, and an empty text means the fields are accepted.
            const QString ini = TabSheet3->Edit(QStringLiteral("DATA_INICIO"))->text();
            const QString fim = TabSheet3->Edit(QStringLiteral("DATA_FINAL"))->text();
            QDate di, df;
            // A missing date and one that does not parse get the same message. The comparison
            // below runs only once both dates are valid.
            if (!text::TryStrToDate(Rotinasgerais::Trim(ini), di) || !text::TryStrToDate(Rotinasgerais::Trim(fim), df))
                return QStringLiteral("informe a data inicial e a data final do período");
            // Equal dates pass, so a period of a single day, 01/01/2015 to 01/01/2015, is
            // accepted.
            if (df < di) return QStringLiteral("a data final não pode ser anterior à data inicial");
            return QString();
        };
        // No two periods of one establishment overlap, on add and on alter
        // (the altered period left out).
        TabSheet3->AntesDeGravar = [this](int op) {
            // Removing a period cannot create an overlap, so the other operations go through
            // without a query.
            if (op != 1 && op != 2) return;
            const QString codEstab = TabSheet3->Edit(QStringLiteral("CODESTAB"))->text();
            // The key of the altered period goes along so that it is not matched against its own
            // stored dates; on add there is no key yet and the text stays empty.
            const QString proprio = op == 2 ? TabSheet3->EditChave->text() : QString();
            // Throwing is how this hook stops the save, unlike ValidaCampos, which returns its
            // message. With 01/01/2015 to 31/12/2015 stored, a new period starting on 15/06/2015
            // has to end here.
            if (dmarquivos->CsExercJaCadastrado(codEstab, TabSheet3->Edit(QStringLiteral("DATA_INICIO"))->text(),
                                                TabSheet3->Edit(QStringLiteral("DATA_FINAL"))->text(), proprio))
                throw ErroCadastro(QStringLiteral("a data inicial ou a data final já fazem parte de algum período cadastrado"));
        };
        TabSheet3->MotivoNaoExcluir = [this](const QString&) {
            return dmarquivos->MotivoNaoExcluirExercicio(TabSheet3->Edit(QStringLiteral("CODESTAB"))->text());
        };
        TabSheet3->TextoRecusa = [](int, bool) { return QStringLiteral("exercicio não pode ser excluido"); };
        // Refreshing through PreencheExercicios instead of PreparaTela keeps codEstabExercicios_
        // in step with the row that is current on page 2.
        TabSheet3->AtualizaAposGravar = [this] { PreencheExercicios(TabSheet2->ChaveAtual(), QString()); };
        TabSheet3->DepoisDeGravar = [this](int, const QString&) { OperacaoExercicio = TabSheet3->Op; };
        auto* l = static_cast<QVBoxLayout*>(TabSheet3->layout());
        l->insertWidget(1, caixaEmpresa(TabSheet3, EditEmpresaCnpj3, EditEmpresaNome3));
        auto* caixaEstab = new QGroupBox(QStringLiteral("estabelecimento selecionado"), TabSheet3);
        auto* le = new QHBoxLayout(caixaEstab);
        EditEstab3 = new QLineEdit(caixaEstab);
        EditEstab3->setObjectName(QStringLiteral("EditEstab3"));
        EditEstab3->setReadOnly(true);
        // The field has no label of its own, so the group title is given to it as its accessible
        // name.
        EditEstab3->setAccessibleName(caixaEstab->title());
        le->addWidget(EditEstab3);
        // Index 2 places it just below the company box inserted at 1, so these two inserts have to
        // stay in this order.
        l->insertWidget(2, caixaEstab);
        DBGrid3 = TabSheet3->Grade;
        PageControl1->addPage(TabSheet3, QStringLiteral("TabSheet3"));
        connect(TabSheet3, &registros::CadastroPagina::retorna, this,
                [this] { registros::ExecutaTratando([this] { Button15Click(); }); });
    }

    // Page 4: the choice made, "OK" makes it the current service.
    {
        TabSheet4 = new QWidget;
        TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
        auto* l = new QVBoxLayout(TabSheet4);
        auto* barra = new QHBoxLayout;
        Button19 = Botao(TabSheet4, "Button19", QStringLiteral("<<< Voltar"));
        BitBtn6 = Botao(TabSheet4, "BitBtn6", QStringLiteral("OK"));
        barra->addWidget(Button19);
        barra->addWidget(BitBtn6);
        barra->addStretch();
        l->addLayout(barra);
        StringGrid1 = Grade(TabSheet4, "StringGrid1", QStringLiteral("serviço escolhido"), l);
        PageControl1->addPage(TabSheet4, QStringLiteral("TabSheet4"));
    }

    // Page 5: the CNPJ and CPF numbers of the imported notes.
    {
        TabSheet5 = new QWidget;
        TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
        auto* l = new QVBoxLayout(TabSheet5);
        auto* titulo = new QLabel(QStringLiteral("IMPORTA DADOS DOS XMLs IMPORTADOS"), TabSheet5);
        Negrito(titulo, 2);
        l->addWidget(titulo);
        auto* barra = new QHBoxLayout;
        BitBtn3 = Botao(TabSheet5, "BitBtn3", QStringLiteral("&Retornar"));
        barra->addWidget(BitBtn3);
        barra->addStretch();
        l->addLayout(barra);
        // This grid borrows its data source while page 5 is open: Button1Click attaches it, and
        // BitBtn3Click or the destructor hands it back.
        DBGrid4 = new ui::DBGrid(TabSheet5);
        DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
        titulo->setBuddy(DBGrid4);
        l->addWidget(DBGrid4, 1);
        PageControl1->addPage(TabSheet5, QStringLiteral("TabSheet5"));
    }

    // Page 6: the current service, kept or changed.
    {
        TabSheet6 = new QWidget;
        TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
        auto* l = new QVBoxLayout(TabSheet6);
        auto* barra = new QHBoxLayout;
        BitBtn10 = Botao(TabSheet6, "BitBtn10", QStringLiteral("MANTÉM"));
        BitBtn11 = Botao(TabSheet6, "BitBtn11", QStringLiteral("ALTERA"));
        BitBtn4 = Botao(TabSheet6, "BitBtn4", QStringLiteral("&Retorna"));
        barra->addWidget(BitBtn10);
        barra->addWidget(BitBtn11);
        barra->addWidget(BitBtn4);
        barra->addStretch();
        l->addLayout(barra);
        // Shows ServicoAtual and is filled by Execute, while StringGrid1 on page 4 shows the
        // choice still being made, ServicoEscolhido.
        StringGrid2 = Grade(TabSheet6, "StringGrid2", QStringLiteral("serviço atual"), l);
        PageControl1->addPage(TabSheet6, QStringLiteral("TabSheet6"));
    }
    // Done once all six pages are in. With the tabs hidden the user moves by buttons and double
    // clicks, and cannot jump to a page whose parent row has not been chosen.
    Rotinasgerais::EscondeAbas(PageControl1);

    const auto liga = [this](QPushButton* b, void (TFrSelServico::*h)()) {
        // The handlers report trouble by throwing, and Qt does not support exceptions that cross a
        // signal and slot call, so each one runs inside ExecutaTratando.
        connect(b, &QPushButton::clicked, this, [this, h] { registros::ExecutaTratando([this, h] { (this->*h)(); }); });
    };
    liga(Button19, &TFrSelServico::Button19Click);
    liga(BitBtn6, &TFrSelServico::BitBtn6Click);
    liga(BitBtn3, &TFrSelServico::BitBtn3Click);
    liga(BitBtn10, &TFrSelServico::BitBtn10Click);
    liga(BitBtn11, &TFrSelServico::BitBtn11Click);
    liga(BitBtn4, &TFrSelServico::BitBtn4Click);
}

// Hands back what DBGrid4 borrowed while the grid still exists: child widgets are deleted
// afterwards, by the base class destructor. The hook of the XML store is used when it is
// installed, otherwise the shared query pool.
TFrSelServico::~TFrSelServico() {
    if (LiberaGradeArmazem) LiberaGradeArmazem(DBGrid4);
    else consulta::QueryPool::LiberaGrade(DBGrid4);
}

// Gives the start window its two ways in: restoring the stored service and running the selection
// dialog.
void TFrSelServico::Liga(TFrInicialMiraduto::Ligacoes& l) {
    l.RestauraObjetoServico = [] { return FrSelServico->RestauraObjetoServico(); };
    l.SelecionaServico = [] { return FrSelServico->Execute(); };
}

// The two fields are returned through the reference parameters, so pages 2 and 3 each get a pair
// of their own, which mostraEmpresaEscolhida later fills together.
QWidget* TFrSelServico::caixaEmpresa(QWidget* pai, QLineEdit*& cnpj, QLineEdit*& nome) {
    auto* caixa = new QGroupBox(QStringLiteral(" dados da empresa selecionada "), pai);
    auto* f = new QFormLayout(caixa);
    cnpj = new QLineEdit(caixa);
    nome = new QLineEdit(caixa);
    for (QLineEdit* e : {cnpj, nome}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    f->addRow(QStringLiteral("CNPJ"), cnpj);
    f->addRow(QStringLiteral("NOME"), nome);
    return caixa;
}

bool TFrSelServico::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonDblClick) {
        // A grid pointer may still be null here, because ligaPagina installs the filter before the
        // DBGrid members are assigned. A double click on an empty area also counts; the handler
        // then goes by the current row and refuses when there is none.
        for (auto [grade, h] : {std::pair{DBGrid1, &TFrSelServico::DBGrid1DblClick},
                                std::pair{DBGrid2, &TFrSelServico::DBGrid2DblClick},
                                std::pair{DBGrid3, &TFrSelServico::DBGrid3DblClick}})
            if (grade && alvo == grade->viewport()) {
                // The init capture copies the member pointer, since a structured binding could not
                // be captured by plain name before C++20.
                registros::ExecutaTratando([this, h = h] { (this->*h)(); });
                // Consumes the event, so the grid does not react to the same double click as well.
                return true;
            }
    }
    return QDialog::eventFilter(alvo, evento);
}

// ------------------------------------------------------------- operations

bool TFrSelServico::Execute() {
    setWindowTitle(Rotinasgerais::TextoVersao());
    // The same window serves repeated calls, so the result of an earlier accepted run is cleared
    // first.
    setResult(QDialog::Rejected);
    if (ServicoDefinido()) {
        ServicoAtual.MostraEmGrade(StringGrid2);
        PageControl1->setActivePage(TabSheet6);
    } else {
        IniciaSelecao();
    }
    // MostraModal, when set, stands in for exec and has to return a dialog code in the same way.
    const int r = MostraModal ? MostraModal() : exec();
    if (r != QDialog::Accepted) return false;
    // Reached after OK on page 4 or after keeping the service on page 6. A cancelled dialog
    // returns earlier and saves nothing.
    ServicoAtual.SalvaIniServico();
    return true;
}

bool TFrSelServico::ServicoDefinido() const {
    // All four parts are required. A service restored only in part, say a company without a
    // period, counts as undefined and sends Execute to the selection.
    return !ServicoAtual.Empresa.codigo.isEmpty() && !ServicoAtual.Estab.CODIGO.isEmpty() &&
           !ServicoAtual.Exerc.DATAINICIO.isEmpty() && !ServicoAtual.Exerc.DATAFIM.isEmpty();
}

// Returns true only when company, establishment and period are all found. When a later step fails,
// the parts already loaded stay in ServicoAtual, and ServicoDefinido then tells whether they are
// enough.
bool TFrSelServico::RestauraObjetoServico() {
    ui::DataSource* ds = dmarquivos->PegaQueryGenericoVazio();
    // The query is borrowed from a pool, and null means that none was free. This is raised outside
    // the try, so it keeps its own text.
    if (!ds) throw consulta::ErroConsulta(consulta::TextoPoolEsgotado());
    // Given back whatever happens.
    const consulta::ParEmprestado par(ds);
    fb::Query& q = *par.q();
    // One borrowed query serves the three lookups in turn, so each row has to be loaded into the
    // service before the next call closes it. The result tells whether a row was found.
    const auto abre = [&q](const QStringList& linhas) {
        q.Close();
        q.SQL() = linhas;
        q.Open();
        return !q.Eof();
    };
    try {
        TInfServico& s = ServicoAtual;
        s.RestauraIniServico();
        if (s.Empresa.codigo.isEmpty()) return false;
        if (!abre({QStringLiteral("SELECT * FROM ") + NomeTabEmpresa + QStringLiteral(" WHERE CODIGO = ") +
                   Rotinasgerais::TrataNumeroFirebird(s.Empresa.codigo)})) {
            // The stored company is not in the table, so the establishment and period kept with it
            // have no meaning and are cleared too.
            s.Limpa();
            return false;
        }
        s.CarregaEmpresa(q);
        if (s.Estab.CODIGO.isEmpty()) return false;
        // Establishment and period keys are copied before CarregaEstab works on the same object,
        // so the last lookup uses them as they stood before it.
        const QString codEstab = s.Estab.CODIGO;
        const QString inicio = s.Exerc.DATAINICIO, fim = s.Exerc.DATAFIM, periodoEstab = s.Exerc.CODESTAB;
        if (!abre({QStringLiteral("SELECT * FROM ") + NomeTabEstab + QStringLiteral(" WHERE CODIGO = ") +
                   Rotinasgerais::TrataNumeroFirebird(codEstab)}))
            return false;
        s.CarregaEstab(q);
        if (inicio.isEmpty() || fim.isEmpty()) return false;
        // The period of the stored establishment, not any with the same dates.
        if (!abre({QStringLiteral("SELECT * FROM ") + NomeTabPeriodo,
                   QStringLiteral(" WHERE CODESTAB = ") + Rotinasgerais::TrataNumeroFirebird(periodoEstab),
                   QStringLiteral(" AND DATA_INICIO = ") + Rotinasgerais::TrataDataFirebird(inicio),
                   QStringLiteral(" AND DATA_FINAL = ") + Rotinasgerais::TrataDataFirebird(fim)}))
            return false;
        s.Exerc.CarregaDados(q);
        return true;
    } catch (const std::exception& e) {
        // Any failure of the lookups leaves as ErroConsulta under the name of this routine, with
        // the original text kept below it.
        throw consulta::ErroConsulta(QStringLiteral("ERRO TFrSelServico::RestauraObjetoServico\n") +
                                     registros::TextoFalha(e));
    }
}

void TFrSelServico::IniciaSelecao() {
    PreencheEmpresas(QString());
    PageControl1->setActivePage(TabSheet1);
}

void TFrSelServico::PreencheEmpresas(const QString& texto) { TabSheet1->PreparaTela(texto); }

void TFrSelServico::PreencheEstabs() { TabSheet2->PreparaTela(QString()); }

void TFrSelServico::PreencheExercicios(const QString& codEstab, const QString& ordem) {
    // Set before PreparaTela, because the consulta of page 3 reads this member to know whose
    // periods to list.
    codEstabExercicios_ = codEstab;
    TabSheet3->PreparaTela(ordem);
}

void TFrSelServico::mostraEmpresaEscolhida() {
    const QString cnpj = Rotinasgerais::FormataCnpj(ServicoEscolhido.Empresa.codigo);
    // Pages 2 and 3 are filled together, since the company does not change between them.
    for (QLineEdit* e : {EditEmpresaCnpj2, EditEmpresaCnpj3}) e->setText(text::TextoParaJanela(cnpj));
    for (QLineEdit* e : {EditEmpresaNome2, EditEmpresaNome3})
        e->setText(text::TextoParaJanela(ServicoEscolhido.Empresa.nome));
}

// --------------------------------------------------------------- handlers

void TFrSelServico::Button17Click() {
    // Releases page 1 before closing. The rejection makes Execute return false, and ServicoAtual
    // stays as it was.
    TabSheet1->Libera();
    reject();
}

void TFrSelServico::DBGrid1DblClick() {
    if (TabSheet1->ChaveAtual().isEmpty()) throw ErroCadastro(kNenhumRegistro);
    // Drops the establishment and period left by an earlier choice, which would otherwise be
    // combined with the new company.
    ServicoEscolhido.Limpa();
    ServicoEscolhido.CarregaEmpresa(*TabSheet1->Dados());
    mostraEmpresaEscolhida();
    PreencheEstabs();
}

void TFrSelServico::DBGrid2DblClick() {
    if (TabSheet2->ChaveAtual().isEmpty()) throw ErroCadastro(kNenhumRegistro);
    // The company loaded from page 1 stays. A period left from an earlier pass is replaced in
    // DBGrid3DblClick, which is also the one place that opens page 4.
    ServicoEscolhido.CarregaEstab(*TabSheet2->Dados());
    EditEstab3->setText(ServicoEscolhido.TextoEnderecoEstab());
    PreencheExercicios(TabSheet2->ChaveAtual(), QString());
}

void TFrSelServico::DBGrid3DblClick() {
    if (TabSheet3->ChaveAtual().isEmpty()) throw ErroCadastro(kNenhumRegistro);
    ServicoEscolhido.CarregaExercicio(*TabSheet3->Dados());
    ServicoEscolhido.MostraEmGrade(StringGrid1);
    PageControl1->setActivePage(TabSheet4);
}

void TFrSelServico::Button16Click() {
    // Only page 2 is released. Page 1 was left open on the way forward, so its rows are still
    // there to return to.
    TabSheet2->Libera();
    PageControl1->setActivePage(TabSheet1);
}

void TFrSelServico::Button15Click() {
    TabSheet3->Libera();
    PageControl1->setActivePage(TabSheet2);
}

void TFrSelServico::Button19Click() { PageControl1->setActivePage(TabSheet3); }

void TFrSelServico::BitBtn6Click() {
    // The one step of the dialog that replaces the current service. Until here the choice lives in
    // ServicoEscolhido, so backing out from pages 1 to 4 changes nothing.
    ServicoAtual.Copia(ServicoEscolhido);
    TabSheet1->Libera();
    TabSheet2->Libera();
    TabSheet3->Libera();
    PageControl1->setActivePage(TabSheet1);
    accept();
}

// Accepts without touching ServicoAtual, so Execute saves the same service again.
void TFrSelServico::BitBtn10Click() { accept(); }

void TFrSelServico::BitBtn11Click() { IniciaSelecao(); }

void TFrSelServico::BitBtn4Click() { reject(); }

void TFrSelServico::Button1Click() {
    // Released before a new source is attached, so a repeated click does not keep the earlier
    // query borrowed.
    if (LiberaGradeArmazem) LiberaGradeArmazem(DBGrid4);
    else consulta::QueryPool::LiberaGrade(DBGrid4);
    try {
        // Both hooks are empty when the XML module is not attached. The error is thrown inside the
        // try, so it gets the same heading as a store that fails to open.
        if (!AbreArmazem || !CsCnpjCpfEmitDest) throw ErroCadastro(QStringLiteral("módulo XML não disponível"));
        // The store has to be open before the query on it is made. Page 5 is shown only after both
        // have worked.
        AbreArmazem();
        DBGrid4->setDataSource(CsCnpjCpfEmitDest());
    } catch (const std::exception& e) {
        throw ErroCadastro(
            QStringLiteral("ERRO ROTINA TFrSelServico::Button1Click: BANCO DE DADOS DO MODULO XML ANEXADO NÃO FOI ABERTO\n") +
            registros::TextoFalha(e));
    }
    PageControl1->setActivePage(TabSheet5);
}

void TFrSelServico::BitBtn3Click() {
    if (LiberaGradeArmazem) LiberaGradeArmazem(DBGrid4);
    else consulta::QueryPool::LiberaGrade(DBGrid4);
    PageControl1->setActivePage(TabSheet1);
}

void TFrSelServico::Edit4KeyPress(QChar tecla) { registros::CadastroPagina::TeclaApenasDigitos(tecla); }

// ---------------------------------------------------------- company import

void TFrSelServico::Button3Click() {
    // The dialog belongs to the data module and is shared, so title and filter are set again on
    // each use.
    ui::FileDialog& dlg = dmarquivos->OpenDialog1;
    dlg.Title = QStringLiteral("Importa TXT brevanton");
    dlg.Filter = QStringLiteral("Arquivos texto (*.txt);;Todos (*)");
    if (!dlg.Execute()) return;
    // Every line read and checked before anything is asked or written.
    EmpresasLidas lidas = LeEmpresas(dlg.FileName);

    // Each statement shown as it will run; No leaves the line out.
    std::vector<LinhaImportada> confirmadas;
    // Taken by non-const reference because the key of a period is written into the row itself, and
    // that same row is kept when confirmed.
    for (LinhaImportada& l : lidas.linhas) {
        const bool periodo = l.tipo == arquivoempresa::Exercicio;
        // The key is drawn before the question so that the user sees the statement with its real
        // number. Answering No still uses that number up, leaving a gap.
        if (periodo) l.valores[0] = fb::Value(fb::Value::Storage(int64_t(dmarquivos->PegaGenProcedure(NomeTabPeriodo))));
        ComandoSql.clear();
        ComandoSql << QStringLiteral("INSERT INTO ") + l.tabela << QStringLiteral("VALUES ( ");
        // Every value is followed by a comma, and the closing NULL ends the list. A period with
        // key 7 reads 7, 201, 'EXERCÍCIO 2015', '01/01/2015', '12/31/2015', NULL; only positions 3
        // and up of a period are shown as dates.
        for (size_t k = 0; k < l.valores.size(); ++k)
            ComandoSql << LiteralMostrado(l.valores[k], periodo && k >= 3) + QLatin1Char(',');
        ComandoSql << QStringLiteral("NULL") << QStringLiteral(")");
        // Each line is asked about on its own: declining a company does not drop the
        // establishments that follow it.
        if (Rotinasgerais::Pergunta(ComandoSql.join(QLatin1Char('\n')))) confirmadas.push_back(l);
    }

    // The confirmed rows in one unit: all of them or, when one is refused,
    // none; each table's statement prepared once.
    if (!confirmadas.empty()) {
        dmarquivos->Unidade([&] {
            // One entry for each record kind met. The commands are held by pointer, so the
            // reference returned below stays valid when the vector grows.
            std::vector<std::pair<int, std::unique_ptr<fb::BoundCommand>>> comandos;
            const auto comando = [&](const LinhaImportada& l) -> fb::BoundCommand& {
                for (auto& [tipo, c] : comandos)
                    if (tipo == l.tipo) return *c;
                QString marcas;
                // The marks are counted from the first row of the kind, so later rows must bring
                // the same number of values. A period gives five marks, and the final NULL is part
                // of the text, not a parameter.
                for (size_t k = 0; k < l.valores.size(); ++k) marcas += QStringLiteral("?, ");
                comandos.emplace_back(l.tipo, std::make_unique<fb::BoundCommand>(
                                                  dmdb->db, dmdb->tr,
                                                  QStringLiteral("INSERT INTO ") + l.tabela +
                                                      QStringLiteral(" VALUES (") + marcas +
                                                      QStringLiteral("NULL)")));
                return *comandos.back().second;
            };
            // Rows are written in file order, so a company listed before its establishments is in
            // the table before they are.
            for (const LinhaImportada& l : confirmadas) {
                try {
                    comando(l).Execute(l.valores);
                } catch (const std::exception& e) {
                    // The try surrounds a single row so that the message can name its line in the
                    // file. Throwing out of the lambda is what tells Unidade that the unit failed.
                    throw ErroCadastro(kErroImporta + QStringLiteral("linha ") + QString::number(l.numero) +
                                       QStringLiteral(" recusada; nada foi gravado:\n") + registros::TextoFalha(e));
                }
            }
            // The imported codes are spent: the next add draws above them.
            Rotinasfirebird::ElevaGeneratorsAoMaxCodigo(dmdb->tr, {NomeTabEmpresa, NomeTabEstab, NomeTabPeriodo});
        });
    }
    // Page 1 is listed again even when no line was confirmed; a failure in reading or writing
    // leaves by exception before this point.
    PreencheEmpresas(QString());
    // What the reading found (a last line without its end read whole, lines
    // in UTF-8) is named once the import ends.
    if (!lidas.aviso.isEmpty()) ui::ShowMessage(QStringLiteral("arquivo ") + dlg.FileName + QStringLiteral(":\n") + lidas.aviso);
}

}  // namespace miraduto
