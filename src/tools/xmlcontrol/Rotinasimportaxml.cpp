#include "tools/xmlcontrol/Rotinasimportaxml.h"

#include "common/QueryPool.h"
#include "common/TFrMensBrevanton2.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "fb/Query.h"
#include "text/LeitorLinhas.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/ImportacaoXmlMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QThread>

#include <atomic>
#include <memory>

#include <utility>

namespace miraduto {

QByteArray TextoArmazenado(const QString& caminho) {
    // The text is stored with its lines ended in CR LF; a NUL would be
    // stored inside it.
    // The XML keeps the code it declares: its bytes as they are.
    text::LeitorLinhas leitor(caminho, text::EntregaUtf8::ComoEstao);
    text::TextoLido lido;
    QByteArray linhaLida;
    while (leitor.Proxima(linhaLida)) lido.Linhas << linhaLida;
    if (leitor.Falhou())
        throw consulta::ErroConsulta(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não pode ser lido: ") +
                                     Rotinasgerais::MotivoFalhaArquivo(*leitor.Arquivo()));
    lido.Relatorio = leitor.Relatorio();
    if (!lido.Relatorio.LinhasComNul().isEmpty()) {
        throw consulta::ErroConsulta(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não armazenado: ") +
                                     lido.Relatorio.RecusaNul());
    }
    QByteArray texto;
    for (const QByteArray& linha : lido.Linhas) texto += linha + "\r\n";
    return texto;
}

namespace {

bool IdDeNfe(const QString& id) {
    if (id.size() != 47 || !id.startsWith(QLatin1String("NFe"))) return false;
    for (qsizetype i = 3; i < id.size(); ++i)
        if (id.at(i) < QLatin1Char('0') || id.at(i) > QLatin1Char('9')) return false;
    return true;
}

// A number of the reader as the register keeps it: its digits; 0 for a text
// without any, NULL for an empty one.
void Numero(fb::Param& p, const QString& texto) {
    if (Rotinasgerais::Trim(texto).isEmpty()) {
        p.Clear();
        return;
    }
    const QString digitos = Rotinasgerais::SoDigitos(texto);
    if (digitos.size() > 18) throw consulta::ErroConsulta(QStringLiteral("número inválido: ") + texto);
    p.setAsInteger(digitos.isEmpty() ? 0 : digitos.toLongLong());
}

const QString kInsereTextoXml = QStringLiteral(
    "INSERT INTO A3_TEXTOXML (CHAVE, CHAVE2, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, MES_EMISSAO, TEXTO) "
    "VALUES (:CHAVE, :CHAVE2, :CNPJ_EMIT, :CNPJ_DEST, :DATA_EMISSAO, :ANO_EMISSAO, :MES_EMISSAO, :TEXTO)");

}  // namespace

ResultadoArquivoXml ArmazenaArquivoXml(const QString& caminho, fb::Query& q, QStringList& comando) {
    return ArmazenaArquivoXml(
        caminho, *dmmiraduto, [](const QString& chave) { return dmarquivos->ChaveXmlNaoCadastrada(chave); }, q, comando);
}

ResultadoArquivoXml ArmazenaArquivoXml(const QString& caminho, Tdmmiraduto& r,
                                       const std::function<bool(const QString& chave)>& chaveNova, fb::Query& q,
                                       QStringList& comando) {
    bool nota = false;
    try {
        nota = r.AbreArquivosXmlNfe(caminho);
    } catch (const std::exception&) {
        // A text that does not parse is no registrable note: listed with its
        // reason, as the others are. A file that could not be read is a
        // failure.
        if (r.Motivo.isEmpty()) throw;
    }
    if (!nota) return ResultadoArquivoXml::NaoNfe;
    const QByteArray texto = TextoArmazenado(caminho);
    const QString id = r.PegaChaveAcesso();
    // The key names files and is looked up as stored: an Id that is no
    // access key is left out with its reason.
    if (!IdDeNfe(id)) {
        r.Motivo = QStringLiteral("Id \"") + id + QStringLiteral("\" não é NFe seguido de 44 dígitos");
        return ResultadoArquivoXml::NaoNfe;
    }
    const QString chave = r.PegaChave();
    const QString emitente = r.PegaCnpjEmitente();
    const QString destinatario = r.PegaCnpjDestinatario();
    const QString data = r.PegaDataEmissao();
    const QString ano = r.PegaAnoEmissao();
    const QString mes = r.PegaMesEmissao();
    if (!chaveNova(chave)) return ResultadoArquivoXml::JaImportado;
    // The date of issue as the register's date literal reads it (yyyy-mm-dd).
    const QDate emissao = QDate::fromString(data.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!emissao.isValid())
        throw consulta::ErroConsulta(QStringLiteral("data de emissão inválida no arquivo ") + caminho + QStringLiteral(": ") + data);
    // The statement with the file's values, as the message of a failure shows it.
    comando.clear();
    comando << kInsereTextoXml << QStringLiteral("CHAVE = ") + chave << QStringLiteral("CHAVE2 = ") + id
            << QStringLiteral("CNPJ_EMIT = ") + emitente << QStringLiteral("CNPJ_DEST = ") + destinatario
            << QStringLiteral("DATA_EMISSAO = ") + data;
    // One statement for the whole run, prepared once; the values bound per file.
    q.Close();
    if (q.sqlText() != kInsereTextoXml) q.setSql(kInsereTextoXml);
    q.Params(0).setAsString(chave);
    q.Params(1).setAsString(id);
    Numero(q.Params(2), emitente);
    Numero(q.Params(3), destinatario);
    q.Params(4).setAsDate(emissao);
    Numero(q.Params(5), ano);
    Numero(q.Params(6), mes);
    q.Params(7).setAsBlob(texto);
    try {
        q.ExecSQL();
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
    return ResultadoArquivoXml::Armazenado;
}

LoteXml::LoteXml(int arquivos, int milissegundos)
    : LoteXml([] { dmarquivos->ConfirmaTransacao(); }, arquivos, milissegundos) {}

LoteXml::LoteXml(std::function<void()> confirma, int arquivos, int milissegundos)
    : confirma_(std::move(confirma)), arquivos_(arquivos), milissegundos_(milissegundos) {
    relogio_.start();
}

LoteXml::~LoteXml() {
    // A run that ends by a failure keeps what it stored before it.
    try {
        Confirma();
    } catch (...) {
    }
}

void LoteXml::Armazenado(const QString& antigo, const QString& novo) {
    pendentes_.append({antigo, novo});
    if (pendentes_.size() >= arquivos_ || relogio_.elapsed() >= milissegundos_) Confirma();
}

void LoteXml::Confirma() {
    relogio_.restart();
    confirma_();
    const QList<QPair<QString, QString>> renomear = std::exchange(pendentes_, {});
    for (const auto& [antigo, novo] : renomear) {
        if (novo.isEmpty()) continue;
        // Never over another file: the name it would take is in use.
        if (QFileInfo::exists(novo)) {
            NaoRenomeados << LinhaNaoRenomeado(antigo, novo, novo + QStringLiteral(" já existe"));
            continue;
        }
        // escrita [QFile]: the file only renamed, never opened, its error worded
        QFile arquivo(antigo);
        // escrita [QFile::rename]: an XML file renamed as the user asked, each failure named
        if (!arquivo.rename(novo)) NaoRenomeados << LinhaNaoRenomeado(antigo, novo, Rotinasgerais::MotivoFalhaArquivo(arquivo));
    }
}

Silencio::Silencio() {
    if (dmmiraduto) {
        anterior_ = dmmiraduto->Silencioso;
        dmmiraduto->Silencioso = true;
    }
}

Silencio::~Silencio() {
    if (dmmiraduto) dmmiraduto->Silencioso = anterior_;
}

QString LinhaNaoRegistravel(const QString& caminho, const QString& motivo) {
    return caminho + QStringLiteral(": não registrável") + (motivo.isEmpty() ? QString() : QStringLiteral(" (") + motivo + QLatin1Char(')'));
}

QString LinhaJaImportado(const QString& caminho) { return caminho + QStringLiteral(": já importado"); }

QString CaminhoDaLinha(const QString& linha) {
    for (const QString& marca : {QStringLiteral(": não registrável"), QStringLiteral(": já importado")}) {
        const qsizetype i = linha.indexOf(marca);
        if (i > 0) return linha.left(i);
    }
    return linha;
}

QString LinhaNaoRenomeado(const QString& caminho, const QString& novo, const QString& motivo) {
    return caminho + QStringLiteral(": armazenado e não renomeado para ") + novo + QStringLiteral(": ") + motivo;
}

QString TextoResumoImportacao(int lidos, int armazenados, int naoRegistraveis, int jaImportados, int falhas,
                              bool interrompida, const QString& anterior) {
    QString texto = (interrompida ? QStringLiteral("operação interrompida") : QStringLiteral("operação concluída. ")) +
                    QStringLiteral("\narquivos lidos: ") + Rotinasgerais::Str(lidos) +
                    QStringLiteral("\narquivos processados: ") + Rotinasgerais::Str(armazenados) +
                    QStringLiteral("\narquivos não registráveis: ") + Rotinasgerais::Str(naoRegistraveis) +
                    QStringLiteral("\narquivos já importados: ") + Rotinasgerais::Str(jaImportados) +
                    QStringLiteral("\narquivos com falha: ") + Rotinasgerais::Str(falhas);
    // What an interrupted run committed is in the register: its files count
    // here as already imported, and the rest was stored by this run.
    if (!anterior.isEmpty())
        texto += QStringLiteral("\na importação anterior (%1) foi interrompida: os arquivos que ela gravou contam "
                                "nesta como já importados")
                     .arg(anterior);
    return texto;
}

void MostraResumoImportacao(const QString& cabeca, const QStringList& detalhes, const QStringList& falhas) {
    if (detalhes.isEmpty() && falhas.isEmpty()) {
        ui::ShowMessage(cabeca);
        return;
    }
    // One line of the list holds one line of text: a reason of several lines
    // is joined into one, never cut at its first.
    QStringList linhas;
    for (const QString& l : detalhes + falhas) {
        QStringList partes = l.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
        for (QString& p : partes) p = p.trimmed();
        partes.removeAll(QString());
        linhas << partes.join(QLatin1Char(' '));
    }
    TFrMensBrevanton2::Relata(cabeca, linhas);
}

namespace ImportaXmlDaPasta {

QStringList Falhas;
QStringList Detalhes;
std::function<void(ImportacaoXmlMiraduto&)> AoIniciar;
int TotalArquivos = 0;
int ArquivosLidos = 0;
int ArquivosProcessados = 0;
QStringList ComandoSql;

namespace {
// The caller's query; a query that no longer exists counts as none.
QPointer<fb::Query> QueryGravacao;
}

void Inicializa(fb::Query& query) {
    if (!QueryGravacao) QueryGravacao = &query;
}

bool Iniciada() { return QueryGravacao != nullptr; }

bool AgregaMiraduto(const QString& caminho, QStringList& maFormacao, QStringList& jaImportados) {
    switch (ArmazenaArquivoXml(caminho, *QueryGravacao, ComandoSql)) {
        case ResultadoArquivoXml::NaoNfe:
            Detalhes << LinhaNaoRegistravel(caminho, dmmiraduto->Motivo);
            maFormacao << Detalhes.last();
            return false;
        case ResultadoArquivoXml::JaImportado:
            jaImportados << caminho;
            Detalhes << LinhaJaImportado(caminho);
            return false;
        case ResultadoArquivoXml::Armazenado:
            return true;
    }
    return false;
}

namespace {
// The run going on, for Cancela.
std::atomic<ImportacaoXmlMiraduto*> Corrente{nullptr};
}  // namespace

void Cancela() {
    if (ImportacaoXmlMiraduto* r = Corrente.load()) r->Interrompe = true;
}

bool EmCurso() { return Corrente.load() != nullptr; }

void ImportaXml(const QStringList& pastas, QStringList& pastasLidas, QStringList& maFormacao, QStringList& jaImportados,
                QProgressBar* barra) {
    ArquivosLidos = 0;
    ArquivosProcessados = 0;
    if (!Iniciada()) throw consulta::ErroConsulta(QStringLiteral("ERRO ROTINA ImportaXmlDaPasta::ImportaXml -> CLASSE NÃO INICIADA"));
    if (pastas.isEmpty()) {
        ui::ShowMessage(QStringLiteral("nenhuma pasta selecionada"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("IMPORTA ARQUIVOS XML´s DA PASTA/SUBPASTAS ") + pastas.first())) return;
    pastasLidas.clear();
    maFormacao = QStringList{QStringLiteral("arquivos xml's de má formação")};
    jaImportados = QStringList{QStringLiteral("arquivos xml's já importados")};
    if (barra) {
        barra->setMaximum(TotalArquivos);
        barra->setValue(0);
    }
    Falhas.clear();
    Detalhes.clear();
    // The control window's run, on a connection and in a thread of its own,
    // on the database of the kept query; nothing is asked inside it.
    ImportacaoXmlMiraduto importacao(QueryGravacao->database().params(), pastas, true);
    QObject::connect(&importacao, &ImportacaoXmlMiraduto::PastaIniciada, &importacao,
                     [&pastasLidas](const QString& pasta) { pastasLidas << pasta; }, Qt::QueuedConnection);
    if (barra)
        QObject::connect(&importacao, &ImportacaoXmlMiraduto::ArquivoLido, barra,
                         [barra](int lidos) { barra->setValue(qMin(lidos, barra->maximum())); });
    if (AoIniciar) AoIniciar(importacao);
    Corrente = &importacao;
    {
        std::unique_ptr<QThread> fio(QThread::create([&importacao] { importacao.Executa(); }));
        QEventLoop espera;
        QObject::connect(fio.get(), &QThread::finished, &espera, &QEventLoop::quit);
        fio->start();
        espera.exec();
        fio->wait();
    }
    // Signals still queued reach the lists before the counts are read.
    QCoreApplication::sendPostedEvents(&importacao);
    Corrente = nullptr;
    ArquivosLidos = importacao.Lidos;
    ArquivosProcessados = importacao.Processados;
    maFormacao << importacao.LinhasNaoRegistraveis;
    jaImportados << importacao.JaImportados;
    Falhas = importacao.Falhas;
    Detalhes = importacao.Detalhes;
    if (barra) barra->setValue(qMin(ArquivosLidos, barra->maximum()));
    if (importacao.Recusada) {
        ui::ShowMessage(Falhas.join(QLatin1Char('\n')));
        return;
    }
    MostraResumoImportacao(TextoResumoImportacao(ArquivosLidos, ArquivosProcessados, int(importacao.NaoRegistraveis.size()),
                                                 int(importacao.JaImportados.size()), int(Falhas.size()),
                                                 importacao.Interrompida, importacao.InterrompidaAntes),
                           Detalhes, Falhas);
}

}  // namespace ImportaXmlDaPasta

}  // namespace miraduto
