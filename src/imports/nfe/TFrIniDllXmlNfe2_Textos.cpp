// The stored-texts page of the NF-e XML import window: every imported file
// listed, and "Executa Importação", which stores the bytes of each file,
// unchanged, beside its note in X000_ARQXML_2 (the side programs parse
// them from there).
//
// A note whose text is stored already is passed over, so a second pass adds
// nothing; the pass commits in chunks, and a file that is gone or cannot be
// stored is named on the page while the pass goes on. A file whose row holds
// "?" for characters of its folder or name is found again by its note's key. The waiting window
// follows the pass note by note and offers "Cancela": a cancel stops it
// between two notes, every note stored before it is committed, and the next
// pass stores the rest.

#include "imports/nfe/TFrIniDllXmlNfe2.h"

#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/TFrAguarde.h"
#include "imports/nfe/ArquivoNotaXml.h"
#include "imports/nfe/TIbTabDllXmlNfe2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "text/TextoNaJanela.h"
#include "ui/CloseRequest.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <functional>

void TFrIniDllXmlNfe2::MontaPaginaTextos() {
    TabSheet9 = new QWidget;
    TabSheet9->setObjectName(QStringLiteral("TabSheet9"));
    auto* lay = new QVBoxLayout(TabSheet9);
    PageControl9 = new ui::PageControl(TabSheet9);
    PageControl9->setObjectName(QStringLiteral("PageControl9"));
    TabSheet9_1 = new QWidget;
    TabSheet9_1->setObjectName(QStringLiteral("TabSheet9_1"));
    auto* sub = new QVBoxLayout(TabSheet9_1);
    auto* titulo = new QLabel(QStringLiteral("Consulta para importação de textos XML"), TabSheet9_1);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    sub->addWidget(titulo);
    DBGrid30 = new ui::DBGrid(TabSheet9_1);
    DBGrid30->setObjectName(QStringLiteral("DBGrid30"));
    titulo->setBuddy(DBGrid30);
    sub->addWidget(DBGrid30, 3);
    auto* rotuloMemo = new QLabel(QStringLiteral("&ocorrências da gravação dos textos:"), TabSheet9_1);
    Memo9 = new QPlainTextEdit(TabSheet9_1);
    Memo9->setObjectName(QStringLiteral("Memo9"));
    Memo9->setReadOnly(true);
    rotuloMemo->setBuddy(Memo9);
    sub->addWidget(rotuloMemo);
    sub->addWidget(Memo9, 1);
    auto* botoes = new QHBoxLayout;
    Button73 = NovoBotao(TabSheet9_1, QStringLiteral("Button73"), QStringLiteral("Executa Importação"));
    BitBtn30 = NovoBotao(TabSheet9_1, QStringLiteral("BitBtn30"), QStringLiteral("&Retornar"));
    botoes->addWidget(Button73);
    botoes->addStretch();
    botoes->addWidget(BitBtn30);
    sub->addLayout(botoes);
    PageControl9->addPage(TabSheet9_1, QStringLiteral("arquivos"));
    Rotinasgerais::EscondeAbas(PageControl9);
    lay->addWidget(PageControl9);
    connect(Button73, &QPushButton::clicked, this, [this] { GravaTextosDosXmls(); });
    connect(BitBtn30, &QPushButton::clicked, this, [this] {
        Dmxmlfb2().LiberaGrade(DBGrid30);
        MostraPaginaPrincipal();
    });
    DefineRetornar(BitBtn30);
    AdicionaPagina(TabSheet9, QStringLiteral("textos"));
    LigaBotaoPrincipal(QStringLiteral("Button72"), [this] { MostraArquivosImportados(); });
}

void TFrIniDllXmlNfe2::MostraArquivosImportados() {
    Tdmxmlfb2& xml = Dmxmlfb2();
    xml.LiberaGrade(DBGrid30);
    Memo9->clear();
    try {
        DBGrid30->setDataSource(xml.CsNomesArqImportados(QString(), QString()));
        Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid30, 250);
    } catch (const std::exception& e) {
        ui::dialogs().Message(consulta::TextoDoErro(e), QStringLiteral("ERRO"), ui::Dialogs::Icon::Error);
    }
    PageControl9->setActivePage(TabSheet9_1);
    MostraPagina(TabSheet9);
}

TFrIniDllXmlNfe2::TextoXml TFrIniDllXmlNfe2::GravaTextoDoXmlImportado(fb::Query& linha, fb::Query& comando,
                                                                     const QString& arquivo) {
    if (arquivo.isEmpty() || !Rotinasgerais::ExisteArquivo(arquivo)) return TextoXml::Ausente;
    try {
        QFile f(arquivo);
        // leitura [QFile]: an XML note, stored whole as its text
        if (!f.open(QIODevice::ReadOnly)) throw Rotinasgerais::Erro(QStringLiteral("arquivo não pode ser lido: ") + Rotinasgerais::MotivoFalhaArquivo(f));
        const QByteArray bytes = f.readAll();
        auto texto = [&linha](const char* coluna) {
            return Rotinasgerais::TrataStringFirebird(linha.FieldByName(QString::fromLatin1(coluna)).AsString());
        };
        comando.Close();
        comando.SQL() = QStringList{
            QStringLiteral("INSERT INTO ") + QLatin1String(TabXml::X000_ARQXML_2),
            QStringLiteral("("),
            QStringLiteral("CODIGONFE,"),
            QStringLiteral("NFE_XMLNS, "),
            QStringLiteral("INFNFE_ID, "),
            QStringLiteral("INFNFE_VERSAO, "),
            QStringLiteral("TEXTO_XML, "),
            QStringLiteral("CODIGOIMP"),
            QStringLiteral(")"),
            QStringLiteral("VALUES ("),
            Rotinasgerais::TrataNumeroFirebird(linha.FieldByName(QStringLiteral("CODIGONFE")).AsString()) +
                QStringLiteral(","),
            texto("NFE_XMLNS") + QStringLiteral(","),
            texto("INFNFE_ID") + QStringLiteral(","),
            texto("INFNFE_VERSAO") + QStringLiteral(","),
            QStringLiteral(":TEXTO_XML,"),
            Rotinasgerais::TrataNumeroFirebird(linha.FieldByName(QStringLiteral("CODIGOIMP")).AsString()),
            QStringLiteral(")")};
        // The file's own bytes: no decoding, no re-encoding.
        comando.ParamByName(QStringLiteral("TEXTO_XML")).setAsBlob(bytes);
        comando.ExecSQL();
        comando.Close();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("Erro rotina TFrIniDllXmlNfe2::GravaTextoDoXmlImportado\n") +
                                  consulta::TextoDoErro(e));
    }
    return TextoXml::Gravado;
}

void TFrIniDllXmlNfe2::GravaTextosDosXmls() {
    Memo9->clear();
    fb::Query* listados = DBGrid30->dataSource() ? DBGrid30->dataSource()->DataSet() : nullptr;
    if (!listados || !listados->Active()) {
        Memo9->appendPlainText(QStringLiteral("nenhum arquivo importado listado"));
        return;
    }
    Tdmxmlfb2& xml = Dmxmlfb2();
    int gravados = 0, jaGravados = 0, ausentes = 0, falhas = 0, semConfirmar = 0;
    bool interrompida = false;
    // The pass reads the listed files' rows itself, forward only and in the
    // list's order, beside the codes of the texts stored already in the same
    // order: neither the year's rows nor its codes are held, whatever part
    // of the list the grid fetched.
    int listadas = 0;
    try {
        fb::Query conta(xml.db, &xml.tr);
        conta.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(TabXml::X000_ARQXML));
        conta.Open();
        listadas = conta.Fields(0).AsInteger();
        conta.Close();
    } catch (const std::exception& e) {
        Memo9->appendPlainText(text::TextoParaJanela(consulta::TextoDoErro(e)));
        return;
    }
    // The waiting window shows the notes passed, its bar moved a few hundred
    // times a pass at most (each move is painted at once); it is taken down
    // on every way out.
    struct Espera {
        explicit Espera(int notas) : passo(qMax(1, notas / 200)), total(notas) {
            if (FrAguarde)
                FrAguarde->MostraProgresso(QStringLiteral("gravando os textos dos XMLs importados ..."), qMax(1, notas));
        }
        ~Espera() {
            if (FrAguarde) FrAguarde->hide();
        }
        void Posiciona(int n) const {
            if (FrAguarde && (n % passo == 0 || n == total)) FrAguarde->Posiciona(n);
        }
        const int passo, total;
    } espera(listadas);
    const std::function<bool()> continua = ContinuaNaJanelaAguarde();
    int passadas = 0;
    try {
        xml.ConfirmaTransacao();
        fb::Query linhasQ(xml.db, &xml.tr);
        linhasQ.setUniDirectional(true);
        linhasQ.setSql(QStringLiteral("SELECT CODIGONFE, PATHARQ, NOMEARQ, INFNFE_ID, NFE_XMLNS, INFNFE_VERSAO, CODIGOIMP FROM ") +
                       QLatin1String(TabXml::X000_ARQXML) + QStringLiteral(" ORDER BY CODIGONFE"));
        linhasQ.Open();
        fb::Query* linhas = &linhasQ;
        // The notes whose text is stored already, ascending as the list (the
        // sort is made at the opening: the texts this pass stores are not
        // among them, and each listed code comes once).
        fb::Query comTexto(xml.db, &xml.tr);
        comTexto.setUniDirectional(true);
        comTexto.setSql(QStringLiteral("SELECT DISTINCT CODIGONFE FROM ") + QLatin1String(TabXml::X000_ARQXML_2) +
                        QStringLiteral(" ORDER BY CODIGONFE"));
        comTexto.Open();
        const auto jaTemTexto = [&comTexto](int64_t codigo) {
            while (!comTexto.Eof() && comTexto.Fields(0).AsInt64() < codigo) comTexto.Next();
            return !comTexto.Eof() && comTexto.Fields(0).AsInt64() == codigo;
        };
        fb::Query comando(xml.db, &xml.tr);
        // Each folder is listed once a pass.
        LocalizadorArquivosNotaXml arquivos;
        for (; !linhas->Eof(); linhas->Next()) {
            // Between two notes: the window is painted and heard; a close of
            // the program asked for from outside stops the pass as well.
            espera.Posiciona(passadas++);
            if ((continua && !continua()) || ui::CloseRequested()) {
                interrompida = true;
                break;
            }
            const int64_t codigo = linhas->FieldByName(QStringLiteral("CODIGONFE")).AsInt64();
            if (jaTemTexto(codigo)) {
                ++jaGravados;
                continue;
            }
            const ArquivoNotaXml arquivo =
                arquivos.Localiza(linhas->FieldByName(QStringLiteral("PATHARQ")).AsString(),
                                  linhas->FieldByName(QStringLiteral("NOMEARQ")).AsString(),
                                  linhas->FieldByName(QStringLiteral("INFNFE_ID")).AsString());
            const QString& caminho = arquivo.Caminho();
            try {
                if (GravaTextoDoXmlImportado(*linhas, comando, arquivo.encontrado) == TextoXml::Ausente) {
                    ++ausentes;
                    Memo9->appendPlainText(text::TextoParaJanela(QStringLiteral("arquivo não encontrado: ") + caminho));
                    continue;
                }
            } catch (const std::exception& e) {
                ++falhas;
                Memo9->appendPlainText(text::TextoParaJanela(QStringLiteral("arquivo ") + caminho +
                                                             QStringLiteral(" não gravado: ") + consulta::TextoDoErro(e)));
                continue;
            }
            ++gravados;
            if (++semConfirmar >= TextosPorConfirmacao) {
                xml.ConfirmaTransacao();
                semConfirmar = 0;
            }
        }
        xml.ConfirmaTransacao();
        if (!interrompida) espera.Posiciona(passadas);
    } catch (const std::exception& e) {
        Memo9->appendPlainText(text::TextoParaJanela(consulta::TextoDoErro(e)));
    }
    if (interrompida)
        Memo9->appendPlainText(QStringLiteral("operação interrompida: os textos gravados até aqui ficaram gravados; "
                                              "a próxima execução grava os que faltam"));
    Memo9->appendPlainText(text::TextoParaJanela(
        QStringLiteral("textos gravados: %1; já gravados antes: %2; arquivos não encontrados: %3; "
                       "não gravados: %4")
            .arg(gravados)
            .arg(jaGravados)
            .arg(ausentes)
            .arg(falhas)));
}
