/*
 * Shows one stale data dependency in a modal window and exports what is on display as an HTML
 * page. Execute() first lets Preenche() read the row through the query module, then opens the
 * window. Preenche() leaves code and state in Codigo and Estado and the longer texts in the three
 * memos, and LinhasHtml() builds the page from those, without reading the database again. A
 * solution that names a menu entry reported as unavailable is replaced before the window appears.
 */
#include "db/audit/TFrAlertaDepend.h"

#include "common/PerguntaSeAbre.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "text/Cp1252.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"
#include "text/EscritorArquivo.h"

#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

TFrAlertaDepend* FrAlertaDepend = nullptr;

namespace {

// Puts a memo without line wrapping into the group box and gives the box its layout, so it can be
// called once per box. Qt's parent ownership deletes both with the box.
QPlainTextEdit* Memo(QGroupBox* caixa, const char* nome) {
    auto* m = new QPlainTextEdit(caixa);
    m->setObjectName(QLatin1String(nome));
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* l = new QVBoxLayout(caixa);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(m);
    return m;
}

// The memo's whole text as the page holds it: its lines, each followed by a
// line break.
QString TextoMemo(const QPlainTextEdit* memo) {
    const QString texto = memo->toPlainText();
    // Splitting an empty text would still give one empty line, and the result would be a lone line
    // break. A memo holding "a" and "b" on two lines comes out as "a\r\nb\r\n".
    if (texto.isEmpty()) return QString();
    QString r;
    for (const QString& linha : texto.split(QLatin1Char('\n'))) r += linha + QStringLiteral("\r\n");
    return r;
}

}  // namespace

// The module is kept as a plain pointer and neither checked nor owned here. Since Modulo()
// resolves it at each use, the window can be created before dmarquivos exists.
TFrAlertaDepend::TFrAlertaDepend(QWidget* parent, Tdmarquivos* modulo) : QDialog(parent), modulo_(modulo) {
    setObjectName(QStringLiteral("FrAlertaDepend"));
    setWindowTitle(QStringLiteral("Brevanton2 - dependência de dados"));
    resize(760, 560);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* topo = new QHBoxLayout(Panel1);
    BitBtn1 = new QPushButton(QStringLiteral("&Retornar"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Without this, Enter pressed in the dialog could trigger a button, since push buttons in a
    // QDialog are auto-default unless told otherwise.
    BitBtn1->setAutoDefault(false);
    Button1 = new QPushButton(QStringLiteral("Exporta em HTML"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Label3 = new QLabel(QStringLiteral("Veja abaixo as pendências a serem resolvidas"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    topo->addWidget(BitBtn1);
    topo->addWidget(Button1);
    topo->addWidget(Label3, 1);
    layout->addWidget(Panel1);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* rotulos = new QVBoxLayout(Panel2);
    Label1 = new QLabel(QStringLiteral("CÓDIGO DA DEPENDÊNCIA"), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = new QLabel(QStringLiteral("ESTADO DA DEPENDÊNCIA"), Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rotulos->addWidget(Label1);
    rotulos->addWidget(Label2);
    layout->addWidget(Panel2);

    GroupBox1 = new QGroupBox(QStringLiteral(" TÍTULO "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Memo1 = Memo(GroupBox1, "Memo1");
    GroupBox2 = new QGroupBox(QStringLiteral(" DESCRIÇÃO "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Memo2 = Memo(GroupBox2, "Memo2");
    GroupBox3 = new QGroupBox(QStringLiteral(" SOLUÇÃO "), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    Memo3 = Memo(GroupBox3, "Memo3");
    // Spare height is shared 1 : 2 : 2, so the title gets about a fifth of it.
    layout->addWidget(GroupBox1, 1);
    layout->addWidget(GroupBox2, 2);
    layout->addWidget(GroupBox3, 2);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// A module given to the constructor wins over the global one; with neither, this throws before any
// query is opened.
Tdmarquivos* TFrAlertaDepend::Modulo() const {
    Tdmarquivos* m = modulo_ ? modulo_ : dmarquivos;
    if (!m) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da auditoria não criado"));
    return m;
}

// Reads the row, fills labels and memos, closes the query, and then decides whether the solution
// text has to be replaced. The argument codigo is the dependency asked for, while the member
// Codigo is what the row returned and stays empty when there is no row.
void TFrAlertaDepend::Preenche(int codigo) {
    setWindowTitle(servico.TextoServico());
    Tdmarquivos* m = Modulo();
    ui::DataSource* ds = m->Aud_QualDependencia(QString::number(codigo));
    fb::Query* q = ds->DataSet();
    try {
        // The window is reused from one call to the next, so everything is emptied before the row
        // is read. If no row is found, the labels show their captions without a value and the
        // memos stay blank instead of showing the previous dependency.
        Memo1->clear();
        Memo2->clear();
        Memo3->clear();
        Codigo.clear();
        Estado.clear();
        q->First();
        const bool temLinha = !q->Eof();
        if (temLinha) {
            Codigo = q->FieldByName(QStringLiteral("CODIGO")).AsString();
            Estado = q->FieldByName(QStringLiteral("ESTADO")).AsString();
        }
        Label1->setText(text::TextoParaJanela(QStringLiteral("CÓDIGO DA DEPENDÊNCIA: ") + Codigo));
        Label2->setText(text::TextoParaJanela(QStringLiteral("ESTADO DA DEPENDÊNCIA: ") + Estado));
        if (temLinha) {
            // The two-character break comes first in the pattern: tried the other way round,
            // "\r\n" would match at "\r" alone and turn into two line breaks.
            static const QRegularExpression quebra(QStringLiteral("\r\n|\r"));
            auto texto = [&q](const char* campo) {
                return q->FieldByName(QLatin1String(campo)).AsString().replace(quebra, QStringLiteral("\n"));
            };
            Memo1->setPlainText(text::TextoParaJanela(texto("TITULO")));
            Memo2->setPlainText(text::TextoParaJanela(texto("DESCRICAO")));
            Memo3->setPlainText(text::TextoParaJanela(texto("SOLUCAO")));
        }
    } catch (...) {
        // The query is closed on this path as well as on the normal one, so a missing field or a
        // read error does not leave it open.
        m->FechaQueryGenerico(ds);
        throw;
    }
    m->FechaQueryGenerico(ds);
    // The replacement needs all of these: a row was found, the dependency has a handler,
    // EntradaDisponivel is set, and it answers no. For code 6 the handler is empty, so the
    // solution from the database stays. FaltasDependencia() is called after the first query has
    // been closed.
    const QString handler = HandlerDaSolucao(codigo);
    if (!Codigo.isEmpty() && !handler.isEmpty() && EntradaDisponivel && !EntradaDisponivel(handler))
        Memo3->setPlainText(text::TextoParaJanela(SolucaoSemEntrada(codigo, m->FaltasDependencia(codigo))));
}

// The names are passed unchanged to EntradaDisponivel, so whoever sets that function must
// recognise exactly these spellings. Codes outside 1 to 5 give an empty name.
QString TFrAlertaDepend::HandlerDaSolucao(int codigo) {
    // Dependency 1 sends the user to the distance register, the others to
    // the inconsistency fixer.
    if (codigo == 1) return QStringLiteral("CadastrodeDistancias1Click");
    if (codigo >= 2 && codigo <= 5) return QStringLiteral("CorrigeInconsistencias1Click");
    return QString();
}

QString TFrAlertaDepend::SolucaoSemEntrada(int codigo, const QStringList& faltas) {
    QStringList l;
    l << QStringLiteral("A entrada do menu que faz esta correção ainda não está disponível nesta versão do programa.");
    l << QString();
    if (faltas.isEmpty()) {
        l << QStringLiteral("Nenhuma linha em falta foi encontrada agora.");
    } else {
        l << QStringLiteral("O que falta:");
        for (const QString& f : faltas) l << QStringLiteral("- ") + f;
    }
    l << QString();
    // Codes 1 to 3 get a closing paragraph on how the missing data is filled. Any other code, such
    // as 4, ends after the list of missing rows, with the blank line above as its last line.
    if (codigo == 1 || codigo == 2)
        l << QStringLiteral("As rotas entre estados vêm da tabela AA_011DISTA_UF do banco de dados da auditoria; "
                            "uma rota que falte se inclui nela (veja o README). A transferência de notas de entradas "
                            "para a auditoria monta então as distâncias que faltam, passa os códigos às notas e "
                            "marca esta dependência como em dia.");
    else if (codigo == 3)
        l << QStringLiteral("A transferência de notas de entradas para a auditoria liga os ítens à tributação dos "
                            "produtos e marca esta dependência como em dia.");
    return l.join(QLatin1Char('\n'));
}

// If Preenche() throws, the window is not shown and the error reaches the caller.
int TFrAlertaDepend::Execute(int codigo) {
    Preenche(codigo);
    return exec();
}

void TFrAlertaDepend::FormKeyPress(QChar key) {
    if (key == QChar(27)) close();
}

// Escape is accepted here and not passed on, so QDialog does not handle the same key a second
// time.
void TFrAlertaDepend::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrAlertaDepend::BitBtn1Click() { reject(); }

// Title, description and solution come from the memos, so the page carries the text on display,
// including a replaced solution. Row labels are fixed strings; the values go through TextoHtml()
// before they enter the markup.
QStringList TFrAlertaDepend::LinhasHtml() const {
    QStringList l;
    l << QStringLiteral("<HTML><HEAD><TITLE>pendencias em BREVANTON2</TITLE></HEAD>");
    l << QStringLiteral("<BODY>");
    l << QStringLiteral("<h1>SINCRONIZAÇÃO NECESSÁRIA NO BREVANTON2</h1>");
    l << QStringLiteral("<table border bordercolor=\"red\">");
    const QList<QPair<QString, QString>> linhas = {
        {QStringLiteral("codigo da pendencia"), Codigo},
        {QStringLiteral("estado da pendencia"), Estado},
        {QStringLiteral("titulo"), TextoMemo(Memo1)},
        {QStringLiteral("descricao"), TextoMemo(Memo2)},
        {QStringLiteral("solucao"), TextoMemo(Memo3)},
    };
    for (const auto& [rotulo, valor] : linhas) {
        l << QStringLiteral("<tr>");
        l << QStringLiteral("<td>") + rotulo + QStringLiteral("</td><td>") + Rotinasgerais::TextoHtml(valor) +
                 QStringLiteral("</td>");
        l << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return l;
}

// The page is built before the file dialog opens, and a cancelled dialog gives an empty name and
// writes nothing. Lines are encoded as Windows-1252 and end in "\r\n". A failed write throws with
// the writer's message, so the question whether to open the file comes up after a successful save.
void TFrAlertaDepend::Button1Click() {
    const QStringList linhas = LinhasHtml();
    const QString arquivo = ui::dialogs().SaveFile(QStringLiteral("Exporta em HTML"), Rotinasgerais::PastaExportaHtml(),
                                                    QStringLiteral("SincrinismoBrevanton2.html"),
                                                    QStringLiteral("Arquivos HTML (*.html *.htm);;Todos (*.*)"));
    if (arquivo.isEmpty()) return;
    QByteArray bytes;
    for (const QString& l : linhas) bytes += text::Cp1252::encode(l) + "\r\n";
    if (QString erro; !text::GravaArquivo(arquivo, bytes, &erro)) throw Rotinasgerais::Erro(erro);
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("arquivo salvo em ") + arquivo + QStringLiteral(". quer vê-lo"), arquivo);
}
