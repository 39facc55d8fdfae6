// The fiscal-actions window's DTE message of a notice: the letter that
// notifies the taxpayer of the notice and summons to payment, the name of
// its file, and the settings the letter reads.

#include "text/EscritorArquivo.h"
#include "inspections/TFrAcoesFiscais.h"

#include "common/CadastroPagina.h"
#include "common/PerguntaSeAbre.h"
#include "inspections/TFrAcoesFiscaisControles.h"

#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "reports/Triagemrelatorios2.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Query.h"
#include "records/TInfOrgao.h"
#include "reports/CabecalhoTermos.h"
#include "records/TInfUsuario.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using acoesfiscais::controles::Botao;
using acoesfiscais::controles::LinhaAtual;
using acoesfiscais::controles::Titulo;
using janela::Protege;
using Rotinasgerais::Erro;

namespace {

// The CODIGO of the grid's current row; empty when there is none.
QString CodigoDaLinha(ui::DBGrid* grade) {
    // A missing row gives an empty code, so callers hand ObtemDadosAiNfTe an empty string instead
    // of dereferencing null.
    const fb::Query* linha = LinhaAtual(grade);
    return linha ? linha->FieldByName(QStringLiteral("CODIGO")).AsString() : QString();
}

// A [PARAMETROS] text of the settings file; padrao when unset or blank.
QString Parametro(const char* chave, const QString& padrao) {
    // The settings object may not exist; the default answers then too.
    if (!IniAplicacao) return padrao;
    // Reading with an empty default and trimming folds a missing key and a blank value into one
    // case: a value of three spaces comes back as padrao.
    const QString valor =
        IniAplicacao->ReadString(QStringLiteral("PARAMETROS"), QLatin1String(chave), QString()).trimmed();
    return valor.isEmpty() ? padrao : valor;
}

}  // namespace

// The state's and the secretariat's names are the first two heading lines of
// the office's terms: one setting serves the terms and the letter.
QString TFrAcoesFiscais::NomeEstadoMensagem() { return relatorios::LeCabecalhoTermos().linhas.value(0); }

// value(1) yields an empty string when the heading has fewer than two lines, so the letter gets a
// blank line there and not an out-of-range read.
QString TFrAcoesFiscais::NomeSecretariaMensagem() { return relatorios::LeCabecalhoTermos().linhas.value(1); }

// Unset, this is empty, and the letter's closing paragraph takes it as it stands.
QString TFrAcoesFiscais::EnderecoReparticaoMensagem() { return Parametro("ENDERECO_REPARTICAO", QString()); }

// An empty part bypasses the routine and stays empty, so only the fixed pieces of the name remain
// around it.
QString TFrAcoesFiscais::ParteNomeArquivo(const QString& parte) {
    // Only what a file name may hold; the whole name is then bounded by
    // the same routine.
    return parte.isEmpty() ? parte : text::NomeArquivoDeTexto(parte);
}

// Each part is cleaned by itself before joining, then the joined name goes through the same
// routine once more with its prefix and extension in place.
QString TFrAcoesFiscais::NomeArqMensagemPaf(const TInfCadAiNfTe& aiNfTe) const {
    // A number such as "123/2021" would otherwise split the name into folders.
    return text::NomeArquivoDeTexto(
        QStringLiteral("MensPAF_") + ParteNomeArquivo(aiNfTe.NUMERO) + QLatin1Char('-') +
        ParteNomeArquivo(Rotinasgerais::RetiraOcorrencias(aiNfTe.AcaoFiscal.Contrib.NOME, QStringLiteral("."))) +
        QStringLiteral(".TXT"));
}

// Each entry of linhas is one line of the letter, and a paragraph is a single long entry. Besides
// the notice, the text draws on the settings file, OrgaoAtual and UsuarioAtual, so the same notice
// can give a different letter for another user.
void TFrAcoesFiscais::TextoNotificaLavratura(QStringList& linhas, const TInfCadAiNfTe& aiNfTe) const {
    const TInfCadContrib& c = aiNfTe.AcaoFiscal.Contrib;
    const QString identificacao = aiNfTe.TextoIdentificacao();
    // The type decides the grammatical gender used throughout. A type containing "NOTIFICA" in
    // capitals gives "da" and "referida notificação fiscal"; anything else gives "do" and
    // "referido auto de infração". The article and the reference must change together.
    const bool notificacao = aiNfTe.TextoTipo().contains(QStringLiteral("NOTIFICA"));
    const QString artigo = notificacao ? QStringLiteral("da") : QStringLiteral("do");
    const QString referencia =
        notificacao ? QStringLiteral("referida notificação fiscal") : QStringLiteral("referido auto de infração");
    // The stored number has lost its leading zeros: the letter prints all 14.
    const QString cnpj = Rotinasgerais::SoDigitos(c.CNPJ).rightJustified(14, QLatin1Char('0'));
    // Whatever the caller had in the list is dropped; the letter always starts from its first
    // heading line.
    linhas.clear();
    linhas << NomeEstadoMensagem();
    linhas << NomeSecretariaMensagem();
    linhas << OrgaoAtual.MURZA;
    linhas << QString();
    linhas << QStringLiteral("PAF: ") + identificacao;
    linhas << QString();
    linhas << QStringLiteral("CONTRIBUINTE: ") + c.NOME;
    linhas << QStringLiteral("INCRIÇÃO ESTADUAL: ") + QString::number(c.INSCRICAO);
    // A stored 1234567000189, 13 digits, prints as 01234567000189; a number without digits prints
    // as fourteen zeros.
    linhas << QStringLiteral("CNPJ: ") + cnpj;
    // Each empty string is one blank line, so this leaves two.
    linhas << QString() << QString();
    linhas << QStringLiteral("Ref.: NOTIFICAÇÃO E INTIMAÇÃO");
    linhas << QString() << QString();
    linhas << QStringLiteral("Prezado Contribuinte");
    linhas << QString();
    linhas << QStringLiteral("    Vimos Notificá-lo da lavratura ") + artigo + QLatin1Char(' ') + identificacao +
                  QStringLiteral(", contra V.Sa., que vai anexado ao presente, para exigência de pagamento de crédito "
                                 "tributário constituído, nos termos dos anexos, relativo ao Processo Administrativo "
                                 "Fiscal (PAF) acima referenciado.");
    linhas << QString();
    linhas << QStringLiteral("    Fica V.Sa. intimado, nos termos do presente, para pagamento do referido crédito "
                             "tributário, ou apresentação de defesa no prazo regulamentar, prazo este constante ") +
                  artigo + QLatin1Char(' ') + referencia +
                  QStringLiteral(", e, para que exerça seu direito de defesa em devido processo legal, segue anexo à "
                                 "presente, além ") +
                  artigo + QLatin1Char(' ') + referencia +
                  QStringLiteral(" e correspondente Demonstrativo de Débito, os relatórios e documentos que "
                                 "demonstram o fato gerador e as bases e formas de cálculos adotados para a referida "
                                 "constituição de crédito tributário.");
    linhas << QString();
    linhas << QStringLiteral("    Para esclarecimentos adicionais ou acesso ao PAF e a documentos correspondentes, "
                             "estamos à disposição de V.Sa. na ") +
                  OrgaoAtual.MURZA + QStringLiteral(", sito à ") + EnderecoReparticaoMensagem() +
                  QLatin1Char('.');
    linhas << QString();
    linhas << QStringLiteral("Atenciosamente,");
    linhas << QString() << QString() << QString();
    // The signature is that of the current user, whoever drew up the notice.
    linhas << UsuarioAtual.NOME;
    linhas << UsuarioAtual.FUNCAO;
}

// ------------------------------------------------------------ the message page

void TFrAcoesFiscais::ConstroiMensagens() {
    // PageControlTab5 and the buttons in BotoesAiNfOutros must exist before this runs: the page is
    // added to the first, and the loop at the end wires the second.
    TabSheet5_12 = new QWidget;
    TabSheet5_12->setObjectName(QStringLiteral("TabSheet5_12"));
    PageControlTab5->addPage(TabSheet5_12, QStringLiteral("TabSheet5_12"));
    auto* l = new QVBoxLayout(TabSheet5_12);
    l->addWidget(Titulo(TabSheet5_12, QStringLiteral("Notifica Lavratura Intima Pagamento")));
    LabelAiNfMensagem = new QLabel(TabSheet5_12);
    LabelAiNfMensagem->setObjectName(QStringLiteral("LabelAiNfMensagem"));
    l->addWidget(LabelAiNfMensagem);
    Memo10 = new QPlainTextEdit(TabSheet5_12);
    Memo10->setObjectName(QStringLiteral("Memo10"));
    // The stretch of 1 gives the letter the spare height; the title, label and button row keep
    // their own.
    l->addWidget(Memo10, 1);
    auto* linha = new QHBoxLayout;
    auto* grupo = new QGroupBox(QStringLiteral(" NOME PARA ARQUIVO TXT "), TabSheet5_12);
    auto* gl = new QHBoxLayout(grupo);
    Edit65 = new QLineEdit(grupo);
    Edit65->setObjectName(QStringLiteral("Edit65"));
    gl->addWidget(Edit65);
    QPushButton* salva = Botao(TabSheet5_12, "Button93", QStringLiteral("Salvar --->"));
    QPushButton* retorna = Botao(TabSheet5_12, "BitBtn49", QStringLiteral("&Retorna"));
    linha->addWidget(salva);
    linha->addWidget(grupo, 1);
    linha->addWidget(retorna);
    l->addLayout(linha);
    // Button93Click can throw Erro, and Qt does not support exceptions leaving a slot, so the
    // click runs inside Protege.
    connect(salva, &QPushButton::clicked, this, [this] { Protege([this] { Button93Click(); }); });
    connect(retorna, &QPushButton::clicked, this, [this] { Protege([this] { BitBtn49Click(); }); });

    // The caption is the key that ties an already built button to its name and handler.
    const struct {
        const char *legenda, *nome;
        void (TFrAcoesFiscais::*metodo)();
    } botoes[] = {
        {"Notifica Lavratura Intima Pagamento", "Button92", &TFrAcoesFiscais::Button92Click},
        {"DTE Não Cadastrado", "Button99", &TFrAcoesFiscais::Button99Click},
    };
    // A button whose caption is not in the table is left untouched. A match is enabled and loses
    // its tooltip.
    for (QPushButton* b : BotoesAiNfOutros) {
        for (const auto& [legenda, nome, m] : botoes) {
            // The comparison is exact, so a caption changed in only one place leaves its button
            // unwired. fromUtf8 is needed for the accent in "DTE Não Cadastrado".
            if (b->text() != QString::fromUtf8(legenda)) continue;
            b->setObjectName(QLatin1String(nome));
            b->setEnabled(true);
            b->setToolTip(QString());
            // The pointer is copied into the lambda because the table is local and gone by the
            // time of a click; "m = m" is used since C++17 cannot capture a structured binding by
            // name.
            connect(b, &QPushButton::clicked, this, [this, m = m] { Protege([this, m] { (this->*m)(); }); });
        }
    }
}

// Composes the letter afresh from the grid's current row, replacing text edited in Memo10 and the
// name in Edit65. The page is shown last, once it is filled.
void TFrAcoesFiscais::Button92Click() {
    if (!VerificaAcaoFiscalTemProcedimento(AcaoFiscalAtual.CODIGO)) return;
    const TInfCadAiNfTe aiNfTe = Modulo().ObtemDadosAiNfTe(CodigoDaLinha(DBGrid10));
    QStringList linhas;
    TextoNotificaLavratura(linhas, aiNfTe);
    LabelAiNfMensagem->setText(text::TextoParaJanela(aiNfTe.TextoIdentificacao()));
    ui::PoeTextoEditavel(Memo10, linhas.join(QLatin1Char('\n')));
    Edit65->setText(NomeArqMensagemPaf(aiNfTe));
    registros::MarcaPreenchido(Memo10);
    PageControlTab5->setActivePage(TabSheet5_12);
}

void TFrAcoesFiscais::Button93Click() {
    // Text that the editor does not hold whole is refused before any dialog opens, so a cut letter
    // never reaches the disk.
    if (!ui::TextoInteiro(Memo10)) {
        ui::dialogs().Message(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    // Button92Click keeps no copy of the notice, so it is read again here; it serves to find the
    // folder, not to rebuild the letter.
    const TInfCadAiNfTe aiNfTe = Modulo().ObtemDadosAiNfTe(CodigoDaLinha(DBGrid10));
    if (!aiNfTe.Ok())
        throw Erro(QStringLiteral("ERRO FrAcoesFiscais::Button93Click(TObject *): objeto TInfCadAiNfTe processo não "
                                  "está OK"));
    Tdmarquivosapl& dm = Modulo();
    // The dialog belongs to the module, so folder, name and filter are all set before each use.
    dm.SaveDialog1.InitialDir = Geralbrevanton::PastaPaf(aiNfTe.AcaoFiscal.Contrib.NOME, aiNfTe.NUMERO);
    // The prefix goes before whatever Edit65 holds: the proposed "MensPAF_..." becomes
    // "Mens_DTE_MensPAF_...".
    dm.SaveDialog1.FileName = text::NomeArquivoDeTexto(QStringLiteral("Mens_DTE_") + Edit65->text());
    dm.SaveDialog1.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    // Cancelling writes nothing and leaves the mark on Memo10 as it was.
    if (!dm.SaveDialog1.Execute()) return;
    // Read back after Execute, since the user may have chosen another name or folder.
    const QString arquivo = dm.SaveDialog1.FileName;
    // What is saved is the text as edited on the page. Splitting at the line feed undoes the join
    // of Button92Click and keeps empty entries, so blank lines survive.
    Rotinasgerais::GravaLinhasTexto(arquivo, Memo10->toPlainText().split(QLatin1Char('\n')));
    // Reached only when the writing did not throw.
    registros::MarcaPreenchido(Memo10);
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("Texto salvo em ") + arquivo + QStringLiteral(".\nQuer vê-lo"),
                                  arquivo);
}

// Only the page changes; the letter stays in Memo10 until Button92Click composes another.
void TFrAcoesFiscais::BitBtn49Click() { PageControlTab5->setActivePage(TabSheet5_1); }

void TFrAcoesFiscais::Button99Click() {
    // With no current row the call still goes ahead, with an empty CNPJ.
    const fb::Query* linha = LinhaAtual(DBGrid10);
    ImprimeDteNaoCadastrado(linha ? linha->FieldByName(QStringLiteral("CNPJ")).AsString() : QString());
}
