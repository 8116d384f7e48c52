#include "paralleltextparse.h"

#include "formatdescriptor.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Large enough that handing a chunk to a thread costs next to nothing against parsing
// it, small enough that the chunks in flight take little memory.
constexpr std::size_t defaultChunkSize = 256 * 1024;
// The one thread that reads the file and writes the records keeps about four busy; more
// take cores from the rest of the desktop for little gain.
constexpr int defaultThreadLimit = 4;

std::size_t layoutChunkSize = defaultChunkSize;
int layoutThreadLimit = 0;   // 0: by the cores

// A chunk of the file and the records of its lines.
struct Job {
    TextChunkReader::Chunk text;
    std::vector<CatalogRecord> records;
    bool parsed = false;   // guarded by the pool's mutex
};

void parse(const TextChunkReader &reader, const FormatDescriptor &format, Job &job)
{
    job.records.clear();
    CatalogRecord record;
    std::size_t at = 0;
    std::string_view line;
    while (reader.nextLine(job.text, at, line)) {
        if (parseFormatLine(record, line, format) != 0)
            job.records.push_back(record);
    }
}

// Worker threads that parse the jobs queued to them, first come first served, until the
// pool goes. A job that no worker has taken yet when it is waited for is parsed by the
// waiting thread itself, so a pool without threads parses every job there.
class ParsePool
{
public:
    ParsePool(const TextChunkReader &reader, const FormatDescriptor &format, int count)
        : reader(reader), format(format)
    {
        try {
            for (int i = 0; i < count; ++i)
                threads.emplace_back([this] { work(); });
        } catch (const std::system_error &) {
            // The threads that did start do the work, with the waiting thread.
        }
    }

    ~ParsePool()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        queued.notify_all();
        for (std::thread &thread : threads)
            thread.join();
    }

    ParsePool(const ParsePool &) = delete;
    ParsePool &operator=(const ParsePool &) = delete;

    void queue(Job &job)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            job.parsed = false;
            waiting.push_back(&job);
        }
        queued.notify_one();
    }

    // Returns once job is parsed.
    void waitFor(Job &job)
    {
        std::unique_lock<std::mutex> lock(mutex);
        const auto untaken = std::find(waiting.begin(), waiting.end(), &job);
        if (untaken != waiting.end()) {
            waiting.erase(untaken);
            lock.unlock();
            parse(reader, format, job);
            return;
        }
        done.wait(lock, [&job] { return job.parsed; });
    }

private:
    void work()
    {
        for (;;) {
            Job *job = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex);
                queued.wait(lock, [this] { return stopping || !waiting.empty(); });
                if (stopping)
                    return;
                job = waiting.front();
                waiting.pop_front();
            }
            parse(reader, format, *job);
            {
                std::lock_guard<std::mutex> lock(mutex);
                job->parsed = true;
            }
            done.notify_one();
        }
    }

    const TextChunkReader &reader;
    const FormatDescriptor &format;
    std::mutex mutex;
    std::condition_variable queued;
    std::condition_variable done;
    std::deque<Job *> waiting;
    bool stopping = false;
    std::vector<std::thread> threads;
};

} // namespace

ParallelTextParse::ParallelTextParse(QIODevice &file, int maxPiece)
    : fileSize(file.size() - file.pos()), chunkSize(layoutChunkSize),
      reader(file, maxPiece, chunkSize)
{
}

void ParallelTextParse::setLayout(std::size_t chunkSize, int threads)
{
    layoutChunkSize = chunkSize > 0 ? chunkSize : defaultChunkSize;
    layoutThreadLimit = qMax(0, threads);
}

int ParallelTextParse::workerCount() const
{
    const int limit = layoutThreadLimit > 0
        ? layoutThreadLimit
        : qBound(1, int(std::thread::hardware_concurrency()), defaultThreadLimit);
    // A file of a chunk or two is parsed on the calling thread alone.
    const qint64 chunks = fileSize / qint64(chunkSize);
    return chunks < 2 ? 0 : int(qMin<qint64>(limit, chunks));
}

bool ParallelTextParse::run(const FormatDescriptor &format, const Sink &sink)
{
    const int workers = workerCount();
    // Two chunks for each thread: one to parse while the other waits to be handed on.
    std::vector<Job> jobs(std::size_t(2 * qMax(1, workers)));
    ParsePool pool(reader, format, workers);
    std::size_t read = 0;
    std::size_t handedOn = 0;
    for (;;) {
        while (read - handedOn < jobs.size() && reader.next(jobs[read % jobs.size()].text)) {
            pool.queue(jobs[read % jobs.size()]);
            ++read;
        }
        if (handedOn == read)
            return true;
        Job &job = jobs[handedOn % jobs.size()];
        pool.waitFor(job);
        if (!sink(job.records))
            return false;
        ++handedOn;
    }
}
