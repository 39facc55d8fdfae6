#include "text/EscritorArquivo.h"

#include "text/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace text {

namespace {

// The bytes gathered before a write to the system: a file written a line at
// a time costs one call per block, not per line.
constexpr qsizetype TamanhoBloco = 1 << 16;
// Links followed before a path is taken for a loop.
constexpr int LigacoesSeguidas = 40;

const char kMarcaUtf8[] = "\xEF\xBB\xBF";

// The first character of texto the encoding cannot hold: where it starts
// and how many code units it takes; -1 when every one fits.
qsizetype PrimeiroFora(const QString& texto, Codificacao codificacao, qsizetype& unidades) {
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        char32_t ponto = c.unicode();
        unidades = 1;
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            ponto = QChar::surrogateToUcs4(c, texto.at(i + 1));
            unidades = 2;
        } else if (c.isSurrogate()) {
            // Half of a pair: no encoding holds it.
            return i;
        }
        if (codificacao == Codificacao::Cp1252 && Cp1252::byteOf(ponto) < 0) return i;
        i += unidades - 1;
    }
    return -1;
}

// A link's target, and the target's target, up to a file that is none.
// Empty when the links form a loop.
QString Destino(const QString& caminho) {
    QString atual = caminho;
    for (int i = 0; i < LigacoesSeguidas; ++i) {
        const QFileInfo info(atual);
        if (!info.isSymLink()) return atual;
        atual = info.symLinkTarget();
    }
    return QString();
}

}  // namespace

QString MotivoFalhaArquivo(const QFileDevice& f) {
    const QFileInfo info(f.fileName());
    // The open of a folder fails before the system is asked, with a text
    // of Qt's own.
    if (info.isDir()) return QStringLiteral("o caminho é uma pasta, não um arquivo");
    // The system's reasons (strerror), as Qt passes them on.
    static const struct {
        const char* sistema;
        const char* motivo;
    } motivos[] = {
        {"No such file or directory", "o arquivo ou a pasta dele não existe"},
        {"Permission denied", "sem permissão de acesso ao arquivo"},
        {"Operation not permitted", "operação não permitida pelo sistema"},
        {"Read-only file system", "o disco é somente leitura"},
        {"No space left on device", "o disco está cheio"},
        {"Disk quota exceeded", "a cota de disco do usuário se esgotou"},
        {"File too large", "o arquivo é grande demais para o disco"},
        {"Not a directory", "uma parte do caminho não é uma pasta"},
        {"File name too long", "o nome do arquivo é longo demais"},
        {"Too many open files", "arquivos abertos demais no sistema"},
        {"Input/output error", "erro de leitura ou gravação no disco"},
        {"Text file busy", "o arquivo está em uso"},
        {"Device or resource busy", "o arquivo está em uso"},
        {"Too many levels of symbolic links", "os atalhos do caminho formam um laço"},
        {"is not writable", "sem permissão de gravação no arquivo"},
        // Qt's own, for a rename.
        {"Destination file exists", "já existe um arquivo com o novo nome"},
        {"Cannot remove source file", "o arquivo original não pôde ser removido"},
    };
    const QString texto = f.errorString();
    for (const auto& m : motivos)
        if (texto.contains(QLatin1String(m.sistema), Qt::CaseInsensitive)) return QString::fromUtf8(m.motivo);
    QString motivo;
    switch (f.error()) {
    case QFileDevice::ResourceError: motivo = QStringLiteral("recurso do sistema esgotado (disco cheio?)"); break;
    case QFileDevice::ReadError: motivo = QStringLiteral("falha na leitura do arquivo"); break;
    case QFileDevice::WriteError: motivo = QStringLiteral("falha na gravação do arquivo"); break;
    case QFileDevice::PermissionsError: motivo = QStringLiteral("sem permissão de acesso ao arquivo"); break;
    default: motivo = QStringLiteral("falha de acesso ao arquivo"); break;
    }
    return texto.isEmpty() ? motivo : motivo + QStringLiteral(" (") + texto + QLatin1Char(')');
}

QString FalhaGravacao(const QString& caminho, const QString& motivo) {
    if (caminho.isEmpty()) return QStringLiteral("Não foi possível gravar o arquivo: ") + motivo;
    return QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(caminho) +
           QStringLiteral(": ") + motivo;
}

QString CaractereForaDaCodificacao(int linha, const QString& caractere, Codificacao codificacao) {
    QString nome;
    if (caractere.size() == 1 && caractere.at(0).isSurrogate())
        nome = QStringLiteral("U+") + QString::number(caractere.at(0).unicode(), 16).toUpper() +
               QStringLiteral(" (metade de um par de caracteres)");
    else
        nome = QLatin1Char('"') + caractere + QLatin1Char('"');
    const QString onde = codificacao == Codificacao::Cp1252
                             ? QStringLiteral("não cabe na página de código do Windows (Windows-1252)")
                             : QStringLiteral("não cabe em UTF-8");
    return (linha > 0 ? QStringLiteral("linha %1: ").arg(linha) : QString()) + QStringLiteral("o caractere ") + nome +
           QLatin1Char(' ') + onde + QStringLiteral(" em que o arquivo é gravado");
}

QString PrimeiroForaDaCodificacao(const QString& texto, Codificacao codificacao) {
    qsizetype unidades = 1;
    const qsizetype fora = PrimeiroFora(texto, codificacao, unidades);
    return fora < 0 ? QString() : texto.mid(fora, unidades);
}

QString NomeArquivoDeTexto(const QString& nome) {
    QString n;
    n.reserve(nome.size());
    for (const QChar c : nome)
        n += (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QLatin1Char('_') : c;
    // The extension: a point followed by up to five letters or digits.
    QString extensao;
    const qsizetype ponto = n.lastIndexOf(QLatin1Char('.'));
    if (ponto > 0 && n.size() - ponto <= 6) {
        const QString e = n.mid(ponto + 1);
        bool so = !e.isEmpty();
        for (const QChar c : e) so = so && c.isLetterOrNumber();
        if (so) {
            extensao = n.mid(ponto);
            n.truncate(ponto);
        }
    }
    const auto corta = [](QString& t) {
        while (!t.isEmpty() && (t.back().isSpace() || t.back() == QLatin1Char('.'))) t.chop(1);
        while (!t.isEmpty() && t.front().isSpace()) t.remove(0, 1);
    };
    corta(n);
    const qsizetype espaco = MaximoNomeArquivo - extensao.toUtf8().size();
    if (n.toUtf8().size() > espaco) {
        // Cut at a whole character, never between the halves of a pair.
        qsizetype bytes = 0, i = 0;
        for (; i < n.size(); ++i) {
            const qsizetype unidades = (n.at(i).isHighSurrogate() && i + 1 < n.size()) ? 2 : 1;
            const qsizetype b = n.mid(i, unidades).toUtf8().size();
            if (bytes + b > espaco) break;
            bytes += b;
            i += unidades - 1;
        }
        n.truncate(i);
        corta(n);
    }
    if (n.isEmpty()) n = QStringLiteral("_");
    return n + extensao;
}

namespace {
// CodificaTexto for a text that follows linhasAntes lines of its file.
bool Codifica(const QString& texto, Codificacao codificacao, QByteArray& bytes, QString* erro, int linhasAntes) {
    bytes.clear();
    qsizetype unidades = 1;
    const qsizetype fora = PrimeiroFora(texto, codificacao, unidades);
    if (fora >= 0) {
        if (erro) {
            const int linha = linhasAntes + int(QStringView(texto).left(fora).count(QLatin1Char('\n'))) + 1;
            *erro = CaractereForaDaCodificacao(linha, texto.mid(fora, unidades), codificacao);
        }
        return false;
    }
    switch (codificacao) {
    case Codificacao::Cp1252: bytes = Cp1252::encode(texto); break;
    case Codificacao::Utf8: bytes = texto.toUtf8(); break;
    case Codificacao::Utf8ComMarca: bytes = QByteArray(kMarcaUtf8) + texto.toUtf8(); break;
    }
    return true;
}
}  // namespace

bool CodificaTexto(const QString& texto, Codificacao codificacao, QByteArray& bytes, QString* erro) {
    return Codifica(texto, codificacao, bytes, erro, 0);
}

bool GravaArquivo(const QString& caminho, QByteArrayView bytes, QString* erro) {
    EscritorArquivo escritor(caminho);
    if (escritor.Abre() && escritor.Escreve(bytes) && escritor.Conclui()) return true;
    if (erro) *erro = escritor.Erro();
    return false;
}

bool GravaArquivo(const QString& caminho, const QString& texto, Codificacao codificacao, QString* erro) {
    EscritorArquivo escritor(caminho);
    if (escritor.Escreve(texto, codificacao) && escritor.Conclui()) return true;
    if (erro) *erro = escritor.Erro();
    return false;
}

// ============================================================ EscritorArquivo

struct EscritorArquivo::Estado {
    // Written aside, then put in place.
    std::unique_ptr<QSaveFile> aParte;
    // Appended to, or a device written directly.
    std::unique_ptr<QFile> direto;
    // What an appended file held before, for a failure to cut it back to.
    qint64 tamanhoAntes = -1;
    qint64 escritos = 0;
    int linhas = 0;

    QFileDevice* dispositivo() const {
        return aParte ? static_cast<QFileDevice*>(aParte.get()) : static_cast<QFileDevice*>(direto.get());
    }
};

EscritorArquivo::EscritorArquivo(const QString& caminho, Modo modo) : caminho_(caminho), modo_(modo) {}

EscritorArquivo::~EscritorArquivo() {
    if (!concluido_) Descarta();
}

bool EscritorArquivo::Aberto() const { return estado_ && estado_->dispositivo() && estado_->dispositivo()->isOpen(); }

bool EscritorArquivo::falha(const QString& motivo) {
    if (erro_.isEmpty()) erro_ = FalhaGravacao(caminho_, motivo);
    Descarta();
    return false;
}

bool EscritorArquivo::falhaDoArquivo() {
    QFileDevice* d = estado_ ? estado_->dispositivo() : nullptr;
    return falha(d ? MotivoFalhaArquivo(*d) : QStringLiteral("falha na gravação do arquivo"));
}

bool EscritorArquivo::Abre() {
    if (Falhou()) return false;
    if (estado_) return Aberto();
    estado_ = std::make_unique<Estado>();
    if (caminho_.isEmpty()) return falha(QStringLiteral("o nome do arquivo está vazio"));
    if (modo_ == Modo::Acrescenta) {
        // The system's append follows links by itself.
        estado_->direto = std::make_unique<QFile>(caminho_);
        if (QFileInfo(caminho_).isDir() ||
            !estado_->direto->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return falhaDoArquivo();
        if (!estado_->direto->isSequential()) estado_->tamanhoAntes = estado_->direto->size();
        return true;
    }
    const QString destino = Destino(caminho_);
    if (destino.isEmpty()) return falha(QStringLiteral("os atalhos do caminho formam um laço"));
    const QFileInfo info(destino);
    if (info.isDir()) return falha(QStringLiteral("o caminho é uma pasta, não um arquivo"));
    if (info.exists() && !info.isFile()) {
        // A device or a pipe has no folder to be written aside in.
        estado_->direto = std::make_unique<QFile>(destino);
        if (!estado_->direto->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return falhaDoArquivo();
        return true;
    }
    // Unbuffered, so that a write cut short is seen at the write: a
    // buffered one failing only at the close would still be committed.
    estado_->aParte = std::make_unique<QSaveFile>(destino);
    estado_->aParte->setDirectWriteFallback(false);
    if (!estado_->aParte->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return falhaDoArquivo();
    return true;
}

bool EscritorArquivo::despeja() {
    QFileDevice* d = estado_->dispositivo();
    // A write the system takes in part is asked again for the rest: the
    // next one fails with the system's reason (a full disk, a file too
    // large).
    qsizetype feito = 0;
    while (feito < pendente_.size()) {
        const qint64 escrito = d->write(pendente_.constData() + feito, pendente_.size() - feito);
        if (escrito <= 0) {
            if (d->error() == QFileDevice::NoError) return falha(QStringLiteral("o disco está cheio"));
            return falhaDoArquivo();
        }
        feito += qsizetype(escrito);
        estado_->escritos += escrito;
    }
    pendente_.clear();
    return true;
}

bool EscritorArquivo::Escreve(QByteArrayView bytes) {
    if (!Abre()) return false;
    estado_->linhas += int(bytes.count('\n'));
    pendente_.append(bytes.data(), bytes.size());
    return pendente_.size() < TamanhoBloco || despeja();
}

bool EscritorArquivo::Escreve(const QString& texto, Codificacao codificacao) {
    if (!Abre()) return false;
    QByteArray bytes;
    QString recusa;
    const bool comMarca = codificacao == Codificacao::Utf8ComMarca && !marcaEscrita_ &&
                          estado_->escritos == 0 && pendente_.isEmpty() && estado_->tamanhoAntes <= 0;
    if (!Codifica(texto, codificacao == Codificacao::Utf8ComMarca ? Codificacao::Utf8 : codificacao, bytes, &recusa,
                  estado_->linhas))
        return falha(recusa);
    if (codificacao == Codificacao::Utf8ComMarca) marcaEscrita_ = true;
    if (comMarca) bytes.prepend(kMarcaUtf8);
    return Escreve(QByteArrayView(bytes));
}

bool EscritorArquivo::Conclui() {
    if (!Abre()) return false;
    if (!despeja()) return false;
    if (estado_->aParte) {
        if (!estado_->aParte->commit()) return falhaDoArquivo();
    } else {
        QFile& f = *estado_->direto;
        if (!f.flush()) return falhaDoArquivo();
        f.close();
        if (f.error() != QFileDevice::NoError) return falhaDoArquivo();
    }
    concluido_ = true;
    return true;
}

void EscritorArquivo::Descarta() {
    pendente_.clear();
    if (!estado_) return;
    if (estado_->aParte) {
        // Without a commit, the file aside goes and the earlier one stays.
        if (estado_->aParte->isOpen()) estado_->aParte->cancelWriting();
        estado_->aParte.reset();
    }
    if (estado_->direto) {
        QFile& f = *estado_->direto;
        if (f.isOpen()) {
            if (estado_->tamanhoAntes >= 0 && f.size() > estado_->tamanhoAntes) f.resize(estado_->tamanhoAntes);
            f.close();
        }
        estado_->direto.reset();
    }
}

}  // namespace text
