/*
 * Builds the download page and writes the stored XML texts of one CNPJ to disk. The page opens
 * through the link set in the constructor, which fills the grid and proposes the current
 * establishment's CNPJ. The download then checks the typed CNPJ, insists on a folder without
 * files, writes "empresa.txt" and receives the texts one by one through a callback that picks the
 * folder and file name of each. The grid's query comes from the shared dmarquivos, so it is
 * released before a new one is set and again when the window closes.
 */
#include "tools/xmlcontrol/PaginaBaixaXmls.h"

#include "common/Geralbrevanton_4.h"
#include "common/ProtegeJanela.h"
#include "common/QueryPool.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "fb/Query.h"
#include "text/Cp1252.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/ControlesMiraduto.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/TFrInicialMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/EscritorArquivo.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace miraduto {

namespace {
using controles::Botao;

// Turns a failed write into an exception, so that a caller does not count or go on past a file
// that was not written.
void GravaArquivo(const QString& caminho, const QByteArray& bytes) {
    if (QString erro; !text::GravaArquivo(caminho, bytes, &erro)) throw consulta::ErroConsulta(erro);
}

// A level of the tree, made when missing (a level that cannot be made is
// reported and the download goes on: its first file then fails).
QString Nivel(const QString& pasta, const QString& nome) {
    const QString c = MontaCaminho(pasta, nome);
    if (!Rotinasgerais::ExisteDiretorio(c)) Rotinasgerais::CriaDiretorio(c);
    return c;
}

}  // namespace

PaginaBaixaXmls::PaginaBaixaXmls(TFrInicialMiraduto& janela) : QObject(&janela), w_(janela) {
    QWidget* p = janela.TabSheet4;
    auto* l = new QVBoxLayout(p);
    l->addWidget(controles::Titulo(p, QStringLiteral("BAIXA TODOS OS XMLS DE UM CNPJ")));
    auto* b = new QHBoxLayout;
    BitBtn2 = Botao(p, "BitBtn2", QStringLiteral("&Retornar"));
    auto* rotulo = new QLabel(QStringLiteral("CNPJ:"), p);
    Edit1 = new QLineEdit(p);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(180);
    rotulo->setBuddy(Edit1);
    auto* grupo = new QGroupBox(QStringLiteral(" BAIXAR "), p);
    grupo->setObjectName(QStringLiteral("RadioGroup1"));
    auto* lg = new QHBoxLayout(grupo);
    RadioGroup1 = new QButtonGroup(grupo);
    PorAno = new QRadioButton(QStringLiteral("por ano"), grupo);
    PorMes = new QRadioButton(QStringLiteral("por mes"), grupo);
    TudoJunto = new QRadioButton(QStringLiteral("tudo junto"), grupo);
    // The ids follow the order of this list, and Button10Click chooses the folder level by them: 0
    // year, 1 month, 2 no level. Reordering the buttons changes what they do.
    int k = 0;
    for (QRadioButton* r : {PorAno, PorMes, TudoJunto}) {
        RadioGroup1->addButton(r, k++);
        lg->addWidget(r);
    }
    PorAno->setChecked(true);
    Button10 = Botao(p, "Button10", QStringLiteral("Baixar"));
    auto* quantidade = new QLabel(QStringLiteral("quantidade"), p);
    Label3 = new QLabel(QStringLiteral("0"), p);
    Label3->setObjectName(QStringLiteral("Label3"));
    quantidade->setBuddy(Label3);
    b->addWidget(BitBtn2);
    b->addWidget(rotulo);
    b->addWidget(Edit1);
    b->addWidget(grupo);
    b->addWidget(Button10);
    b->addWidget(quantidade);
    b->addWidget(Label3);
    b->addStretch();
    l->addLayout(b);
    DBGrid2 = new ui::DBGrid(p);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    MostraTextoArmazenado(DBGrid2);
    auto* r2 = new QLabel(QStringLiteral("arquivos xml's armazenados (duplo click exibe o xml)"), p);
    r2->setBuddy(DBGrid2);
    l->addWidget(r2);
    l->addWidget(DBGrid2, 1);

    controles::Liga(Button10, this, &PaginaBaixaXmls::Button10Click);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { w_.BitBtn1Click(); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid2DblClick(); }); });
    // The grid gives its query back before the database closes.
    janela.installEventFilter(this);

    // Takes a copy of the links, changes one entry and hands the whole set back, so that entries
    // filled by other pages are kept.
    TFrInicialMiraduto::Ligacoes ligacoes = janela.ligacoes();
    ligacoes.BaixaTodosXmls = [this] { Button9Click(); };
    janela.Liga(ligacoes);
}

// An event filter runs before the window handles the event itself. The close is not consumed: the
// base class's result is returned, so the window goes on closing.
bool PaginaBaixaXmls::eventFilter(QObject* alvo, QEvent* evento) {
    if (alvo == &w_ && evento->type() == QEvent::Close && dmarquivos)
        janela::Protege([this] { dmarquivos->LiberaGrade(DBGrid2); });
    return QObject::eventFilter(alvo, evento);
}

// "12.345/0001-9" gives "1234500019", while "12a" gives an empty text, as does a number of more
// than 18 digits. Leading zeros are kept.
QString PaginaBaixaXmls::DigitosCnpj(const QString& texto) {
    QString d;
    for (const QChar c : texto) {
        if (c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('-') || c.isSpace()) continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
        d += c;
    }
    // A BIGINT holds it.
    if (d.size() > 18) return {};
    return d;
}

// Only builds the path and creates nothing. Padding to 15 digits makes "191" and "000191" name the
// same folder, CNPJ_000000000000191.
QString PaginaBaixaXmls::PastaCnpj(const QString& digitos) {
    return MontaCaminho(MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("BAIXADOS")),
                        QStringLiteral("CNPJ_") + Rotinasgerais::CompletaEsquerda(digitos, 15, QLatin1Char('0')));
}

// The old query is released before the grid gets a new one. Answering no to the question leaves
// the page, its grid and its count as they were.
void PaginaBaixaXmls::Button9Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("baixa todos os xmls"))) return;
    Label3->setText(QStringLiteral("0"));
    dmarquivos->LiberaGrade(DBGrid2);
    DBGrid2->setDataSource(dmarquivos->AbreCsTextosXmls());
    Edit1->setText(ServicoAtual.Estab.CNPJ);
    w_.PageControl1->setActivePageIndex(3);
}

void PaginaBaixaXmls::Button10Click() {
    const QString digitos = DigitosCnpj(Edit1->text());
    // An empty result has two causes, and a "0" added to the text tells them apart: "./-" then
    // yields "0", so the box held no digits, while "12a" still yields nothing and is reported as
    // not valid. A number that is too long also lands in the second message.
    if (digitos.isEmpty()) {
        // An empty box (nothing but marks and blanks), or one whose CNPJ
        // holds something else than digits and their marks: each is said as
        // it is.
        if (DigitosCnpj(Edit1->text() + QLatin1Char('0')) == QLatin1String("0"))
            ui::ShowMessage(QStringLiteral("digite o cnpj para extração das nfe de entradas e saídas no referido CNPJ"));
        else
            ui::ShowMessage(QStringLiteral("o CNPJ ") + Edit1->text() +
                            QStringLiteral(" não é válido: digite apenas números (até 18 dígitos), com ou sem \".\", \"/\" e \"-\""));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("baixa os textos xmls do CNPJ ") + Edit1->text())) return;
    // Cannot overflow: at most 18 digits get here, and 999999999999999999 is below the qint64
    // limit of 9223372036854775807. Leading zeros are lost, so numero below is written without
    // them although the folder name has them.
    const qint64 cnpj = digitos.toLongLong();
    const int modo = RadioGroup1->checkedId();

    // PastaCnpj only names the folder, so both levels are made here, the parent first.
    Nivel(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("BAIXADOS"));
    const QString pasta = PastaCnpj(digitos);
    if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta);
    // Must come before "empresa.txt" is written, since that file would itself be counted. An
    // earlier download's "empresa.txt" is therefore enough to refuse a second one.
    if (ContaArquivosArvore(pasta, QStringLiteral("*.*")) >= 1) {
        ui::ShowMessage(QStringLiteral("o diretorio ") + pasta +
                        QStringLiteral(" deve estar vazio para a realizaçaõ desta operação de baixa geral"));
        return;
    }

    const QString numero = QString::number(cnpj);
    GravaArquivo(MontaCaminho(pasta, QStringLiteral("empresa.txt")),
                 text::Cp1252::encode(QStringLiteral("NOME: ") + dmarquivos->NomeEmpresaDoCnpj(numero) +
                                      QStringLiteral("\r\nCNPJ: ") + numero + QStringLiteral("\r\n")));

    int gravados = 0;
    // Its destructor shows the count on every way out, also when an exception ends the download
    // halfway. It holds a reference, so it reads the count as it stands at that moment.
    struct Mostra {
        PaginaBaixaXmls* p;
        const int& n;
        ~Mostra() { p->Label3->setText(Rotinasgerais::Str(n)); }
    } mostra{this, gravados};
    dmarquivos->LeTextosXmlsCnpj(cnpj, [&](const Tdmarquivos::TextoXmlCnpj& t) {
        QString destino = pasta;
        // With mode 0, a text of 2023 goes below ANO_2023; with mode 1, one of March goes below
        // MES_03, whatever its year. Mode 2 adds no level.
        if (modo == 0) destino = Nivel(destino, QStringLiteral("ANO_") + QString::number(t.ano));
        else if (modo == 1) destino = Nivel(destino, QStringLiteral("MES_") + Rotinasgerais::IntComZeros(t.mes, 2));
        // A text whose issuer is this CNPJ is an exit, even if the recipient is the same CNPJ; the
        // rest are entries.
        destino = Nivel(destino, t.cnpjEmit == cnpj ? QStringLiteral("SAIDAS") : QStringLiteral("ENTRADAS"));
        // The number runs through the whole download and does not restart in each folder, so two
        // texts never get the same name: BX000001_, BX000002_ and so on.
        const QString nome = QStringLiteral("BX") + Rotinasgerais::IntComZeros(gravados + 1, 6) + QLatin1Char('_') +
                             ChaveComoNomeArquivo(t.chave) + QStringLiteral(".xml");
        GravaArquivo(MontaCaminho(destino, nome), t.texto + "\r\n");
        // Raised only after the write succeeded, so a failed file is not in the count shown.
        ++gravados;
    });
    // Set here as well because mostra acts only when the function is left, which is after the
    // message below.
    Label3->setText(Rotinasgerais::Str(gravados));
    ui::ShowMessage(QStringLiteral("operação concluída"));
}

// Shows the query's current row, not the index the double click reported. Without an open query, a
// row or the viewer, nothing happens.
void PaginaBaixaXmls::DBGrid2DblClick() {
    fb::Query* q = DBGrid2->DataSet();
    if (!q || !q->Active() || q->IsEmpty() || q->Eof() || !FrExibeNfe) return;
    FrExibeNfe->ExibeTexto(TextoArmazenado(*q));
}

}  // namespace miraduto
